#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

// "Process Paid Request": a patient's exams and doctors' fees in a grid, saved
// as requests of the unit with charges on the account or, for a patient who
// paid at the cashier, updates of the cashier's payment record. The opener
// sets CashPatient, IDNumber, ORNumber and PatientType, then calls Form_Load.
// Data rows of the grid are numbered from 1 (row 0 is the header).
class frmOutpatient : public QWidget {
    Q_OBJECT
public:
    explicit frmOutpatient(core::AppContext& ctx, QWidget* parent = nullptr);

    void CashPatient(bool v) { cashPatient_ = v; }
    void IDNumber(const QString& v) { idNumber_ = v; }
    void ORNumber(const QString& v) { orNumber_ = v; }
    void PatientType(const QString& v) { patientType_ = v; }

    void Form_Load();
    void InitExamGrid();
    void LoadCashExams();
    // The grid cursor moved to (row, column): the department reset of column 1
    // and the cell editor over the cell.
    void EnterCell(int row, int column);
    void NextEntryCell();
    void txtEntry_Enter();
    void txtEntry_Escape();
    void LookupRowCode(const QString& code, const QString& department);
    bool LookupSectionExam(QString code);
    bool LookupDoctorFee(const QString& code);
    bool IsCodeInOtherRow(int row, const QString& code) const;
    void ComputeRowAmount();
    bool SavePaidRequest(QString& slip);
    void SaveChargeSlips();
    void PrintChargeSlip(const QString& slip);
    void ClearPaidRequest();
    void txtDoctorID_Enter();
    void cmdSave_Click();
    void cmdClose_Click();

    // Cells by data row (from 1) and column.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text); // adds rows up to `row`
    int dataRows() const;                                   // the grid's rows after the header
    int currentRow() const { return row_; }
    int currentColumn() const { return col_; }
    // Moves the grid cursor (and enters the cell).
    void moveTo(int row, int column);
    QString companyText() const { return company_; }

    QLineEdit* txtSname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QComboBox* cmbCivilStatus = nullptr;
    QComboBox* cmbSex = nullptr;
    QLineEdit* txtBirth = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtAdmNo = nullptr;
    QLineEdit* txtHospNo = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoomNo = nullptr;
    QLineEdit* txtDoctorID = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QLabel* lblORNum = nullptr;
    QLineEdit* txtORNum = nullptr;
    QTableWidget* grdTable = nullptr;
    QLineEdit* txtEntry = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadCashPatient();
    void loadInPatient();
    void loadOutPatient();
    void showEditor();
    void hideEditor();
    void ensureRow(int row);
    // The quantity check; false (with its message) when a row refuses the save.
    bool checkRows();
    // Writes the rows under a slip number; with `dump`, also the employee's slip dump.
    QString writeRows(bool dump);

    core::AppContext& ctx_;
    bool cashPatient_ = false;
    QString idNumber_, orNumber_, patientType_;
    QString company_;
    bool locked_[7] = {};
    bool lookup_[7] = {};
    int filter_[7] = {}; // 0 none, 1 upper case, 2 "1234567890.+"
    int row_ = 1;
    int col_ = 1;
    bool moving_ = false;
};

} // namespace assessment
