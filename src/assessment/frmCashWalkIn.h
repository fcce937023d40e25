#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace core {
class AppContext;
}

namespace assessment {

struct CashPickTarget;

// Shows the cash patient picker modally on ctx.flow.gCashSearchText. A pick
// fills target (the older assessment form; may be null) or, in cash mode,
// shows the cash patient form through ctx.flow.openCashForm; "&Register"
// closes the picker and shows the quick cash registration, whose save opens a
// new picker on the registered patient with the same target.
void OpenCashPicker(core::AppContext& ctx, QWidget* parent, const CashPickTarget* target);

// True when the patient master marks the person a senior citizen (True or 1);
// a missing person or a Null mark is not.
bool IsSeniorCitizen(core::AppContext& ctx, const QString& hospNum);

// The cash patient picker: the cash patients of the current patient type whose
// name matches, searched at once. OpenCashPicker shows it and carries out what
// its closing asks for (outcome()).
class frmCashWalkIn : public QDialog {
    Q_OBJECT
public:
    enum class Outcome {
        Closed,   // "&Close", the close box, or Escape: nothing handed over
        Picked,   // the target was filled
        CashPick, // cash mode: the cash patient form is to be shown
        Register, // the quick cash registration is to be shown
    };

    frmCashWalkIn(core::AppContext& ctx, const CashPickTarget* target, QWidget* parent = nullptr);

    // The search of the load, of Enter in txtCash and of cmdSearch.
    void Search();
    void cmdSearch_Click();
    void cmdRegister_Click();
    void Command1_Click();
    // Picks the grid's current row (double click, or any key in the grid).
    void MSHFlexCash_Pick();

    Outcome outcome() const { return outcome_; }

    QLabel* lblBanner = nullptr;
    QLineEdit* txtCash = nullptr;
    QToolButton* cmdSearch = nullptr;
    QTableWidget* MSHFlexCash = nullptr;
    QPushButton* cmdRegister = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setGridLayout();
    void handOver(const QString& hospNum, const QString& idNum, const QString& name);

    core::AppContext& ctx_;
    const CashPickTarget* target_;
    Outcome outcome_ = Outcome::Closed;
};

} // namespace assessment
