#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace flowsheet {

// "Search Ultra Exam": the pick list of the dialysis machines (machine mode,
// ctx.flow.gSearcherMachineMode True) or of the ultrasound exams. It starts
// from ctx.flow.gSearcherText; a machine pick is handed to the opener through
// machinePicked, an exam pick goes into gSearcherPickName and gSearcherPick.
// A pick or Cancel sets the mode False; Cancel empties gSearcherPick.
class frmSearcher : public QDialog {
    Q_OBJECT
public:
    explicit frmSearcher(core::AppContext& ctx, QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraDispWinFrame = nullptr;
    QTableWidget* grdDispWindow = nullptr;
    QCheckBox* chkAutoSearch = nullptr;
    QLabel* lblHelpTip = nullptr;

signals:
    // A machine was picked: its code (for txtPreDialysis(38)) and description (txtPreDialysis(40)).
    void machinePicked(const QString& code, const QString& description);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ShowAll();
    void SearchFor(const QString& text);
    void Pick();
    void cmdCancel_Click();

    core::AppContext& ctx_;
    bool machineMode_ = false;
};

} // namespace flowsheet
