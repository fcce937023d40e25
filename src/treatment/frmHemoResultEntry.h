#pragma once

#include <QDialog>
#include <QPointer>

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
namespace db {
class Recordset;
}

namespace treatment {

class frmTreatmentSheet;

// "I" when the admission number reads as a number, else "O".
QString patientTypeOf(const QString& admissionNumber);

// Shows a procedure's rows in a grid: column 0 stays the narrow fixed column,
// result column k goes to grid column k + 1; Null shows as empty text. No row
// leaves one blank row.
void bindGrid(QTableWidget* grid, const db::Recordset& rs);

// The Results menu's way in: sets the mode and shows the selector modally.
// Result Entry ("RESULTENTRY") first counts the unit's open log-book rows and
// answers "No Records Found..." when there are none.
void openResultSelector(core::AppContext& ctx, QWidget* parent, const QString& mode);

// The result selector of Result Entry (pending dialysis requests, a new sheet)
// and Result Inquiry (stored sheets, reloaded into the sheet).
class frmHemoResultEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmHemoResultEntry(core::AppContext& ctx, QWidget* parent = nullptr);

    bool entryMode() const;
    // The patient-type code of the entry list: empty until a type is chosen.
    QString typeCode() const { return typeCode_; }

    void ListKidneyPatients(const QString& type);
    void optType_Click();
    void cmdSearch_Click();
    void txtSearch_KeyPress();
    void MSHKidneyPatient_Click();
    void MSHKidneyPatient_DblClick();
    void MSHFlexKidneyList_Click();
    void MSHFlexKidneyList_DblClick();
    // The flow sheet of the chosen row: a new one for the pending request of
    // Result Entry, the stored one of the sheet chosen in Result Inquiry.
    void cmdFlowSheet_Click();

    // The sheet shown last (for tests; it lives only while it is shown).
    frmTreatmentSheet* openSheet() const { return sheet_; }

    QGroupBox* fraGuide = nullptr;
    QLabel* lblGuide = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* optType[2] = {};
    QLabel* Label2 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QLabel* Label3 = nullptr;
    QDateEdit* dtAdmDate = nullptr;
    QPushButton* cmdSearch = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTableWidget* MSHKidneyPatient = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableWidget* MSHFlexKidneyList = nullptr;
    QPushButton* cmdExit[2] = {};
    QPushButton* cmdFlowSheet = nullptr;
    QLabel* Label1 = nullptr;

    // Two object properties that nothing in the program uses.
    QPointer<QObject> SourceGrid;
    QPointer<QObject> PackageGrid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void preparePatientGrid();
    void prepareResultList();
    QString cell(QTableWidget* grid, int column) const;
    void showSheet(frmTreatmentSheet& sheet);
    void noRecordFound();

    core::AppContext& ctx_;
    QString typeCode_;
    frmTreatmentSheet* sheet_ = nullptr;
};

} // namespace treatment
