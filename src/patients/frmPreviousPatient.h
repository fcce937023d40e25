#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace patients {

// "Hemo Patient Searching": earlier hemodialysis registrations of in-patients
// or out-patients, found by last name, hospital number or admission number and
// optionally one registration date. A row click makes that admission the
// selected patient with its room class, dates and room; a double click prints
// the patient's ledger of that admission.
class frmPreviousPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmPreviousPatient(core::AppContext& ctx, QWidget* parent = nullptr);

    // Search and Refresh. Throws db::Error.
    void ListPreviousPatients();
    // The grid's current row as the selection (numbers and type only).
    void TakeCurrentRow();
    // A click or Enter on a row: the selection with the admission's details.
    void RowClick();
    // The double click: the ledger of the current row. Throws db::Error.
    void PrintPatientLedger();

    // The registration date the last search filtered on ("mm/dd/yyyy" or empty).
    QString FilterDate() const { return filterDate_; }
    // Number of the grid row last made current (1 = first data row; 0 none).
    int gPreviousPatientRow = 0;

    std::array<QRadioButton*, 2> optPatientType{};
    std::array<QLineEdit*, 3> txtSearch{};
    QCheckBox* chkAdmDate = nullptr;
    QGroupBox* fmAdmDate = nullptr;
    QDateEdit* dtpDateRegistered = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QLabel* lblRecNum = nullptr;
    QTableWidget* MSHFlexList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetGrid();
    QString cell(int row, int column) const;
    void clearAdmissionDetails();

    core::AppContext& ctx_;
    QString filterDate_;
};

} // namespace patients
