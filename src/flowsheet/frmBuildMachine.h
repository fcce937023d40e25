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

// "Build Machine": the unit's dialysis machines (HEMODIALYSIS..tbHemoMachine).
// Lists the machines whose description begins with the search text, adds a
// machine under the next code and changes a machine's description and active
// flag. Machines are never deleted.
class frmBuildMachine : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildMachine(core::AppContext& ctx, QWidget* parent = nullptr);

    // Sets the grid's columns and refills it with the machines of the search text.
    void LoadData();
    // Four columns: the hidden fixed column, Code, Description, Status.
    void Grid_Init();

    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableWidget* MSHFlexGrid1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtCode = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtDescription = nullptr;
    QCheckBox* chkActive = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString NextMachineCode();
    void MSHFlexGrid1_Click();
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();

    core::AppContext& ctx_;
};

} // namespace flowsheet
