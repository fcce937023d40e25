#pragma once

#include "shared/MainWindowControls.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>

class QAbstractButton;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace charges {

// The main window's controls the receivable patient list drives: the
// selected-patient strip, the Post Charge button and the five buttons it
// turns off (patient list, registration, pharmacy, supply request, nurse
// activity). The main window owns them.
struct ReceivableEntryMainWindow {
    shared::MainWindowControls strip;
    QAbstractButton* cmdPostCharge = nullptr;
    std::array<QAbstractButton*, 5> buttons{};
};

// "Receivable Entry List": a child window of the main window, fixed in place
// and without a control box, listing the admissions that accept late charges.
// While it is open the program is in receivable mode (gReceivableEntryMode):
// a pick puts the patient into the main window's strip and Post Charge,
// captioned "Receivable Entry", opens the charge entry for late charges. Only
// its Close ends the mode; any other close is refused.
class frmReceivableEntry : public QWidget {
    Q_OBJECT
public:
    frmReceivableEntry(core::AppContext& ctx, const ReceivableEntryMainWindow& main, QWidget* parent = nullptr);
    ~frmReceivableEntry() override;

    // Shows the window in the main window's client area (or alone without
    // one) and runs its load.
    void Open();
    void Form_Load();
    void ListReceivablePatients();
    void SearchByLastName();
    void SearchByIdNum();
    void mshflexList_Click(int row);
    void cmdClose_Click();

    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QLineEdit* txtSearchbyIdnum;
    QPushButton* cmdSearchIdnum;
    QTableWidget* mshflexList;
    QPushButton* cmdClose;

    // Where the window stands in the client area and its size, in pixels.
    static QPoint fixedPlace();
    static QSize fixedSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareList();
    void showSearch(const QString& procedure, const QString& text);
    void setMainButtons(bool enabled);
    void setPostChargeCaption(const QString& caption);

    core::AppContext& ctx_;
    ReceivableEntryMainWindow main_;
    QMdiSubWindow* sub_ = nullptr;
    bool closing_ = false;
    std::optional<std::pair<int, int>> postChargeWidth_; // its least and greatest width before
};

} // namespace charges
