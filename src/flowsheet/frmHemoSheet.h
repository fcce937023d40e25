#pragma once

#include "flowsheet/TreatmentSheetCopy.h"

#include <QDialog>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace core {
class AppContext;
}
namespace ui {
class CellEditor;
}

namespace flowsheet {

// "Hemodialysis Sheet": the nursing flow sheet of one hemodialysis session.
// The opener sets on the session context the mode (Dialysis: True for a new
// sheet, False for the stored one), the patient type, the admission, hospital
// and request numbers, then shows the window. Save stores the sheet with the
// patient's dialysis file; Print saves and shows the dialysis load report;
// Close leaves without saving. The window is left only through its buttons.
class frmHemoSheet : public QDialog, public TreatmentSheetControls {
    Q_OBJECT
public:
    explicit frmHemoSheet(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmHemoSheet() override;

    // Whether the window opened on a stored sheet (the session's Dialysis False).
    bool inquiry() const { return inquiry_; }

    // By index: 0 closes, 1 saves, 2 saves and prints.
    void cmdDialysis_Click(int index);
    void cmdSearch_Click();

    // TreatmentSheetControls over the window's boxes, check boxes, grids and picker.
    QString text(SheetControl box, int index) const override;
    void setText(SheetControl box, int index, const QString& text) override;
    Qt::CheckState checkState(SheetControl box, int index) const override;
    void setChecked(SheetControl box, int index, bool checked) override;
    QString cell(SheetControl grid, int row, int column) const override;
    void setCell(SheetControl grid, int row, int column, const QString& text) override;
    QDateTime date() const override;
    void setDate(const QDateTime& value) override;

    // Title band.
    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    // Header.
    QGroupBox* fraName = nullptr;
    QGroupBox* fraInf = nullptr;
    QGroupBox* fraHospital = nullptr;
    QLineEdit* txtName[3] = {};
    QLineEdit* txtHospital[7] = {};
    QDateTimeEdit* dtpDate[1] = {};
    QPushButton* cmdSearch = nullptr;
    // txtPreDialysis(0) to (40): the assessment's and evaluation's boxes,
    // (38) the machine code, (39) the dialysis number, (40) the machine's description.
    QLineEdit* txtPreDialysis[41] = {};
    // txtHemodialysis(0) to (19): the treatment block (QLineEdit); (20) "Physician's
    // Order" and (21) "Significant Data": multi-line boxes (QPlainTextEdit).
    QWidget* txtHemodialysis[22] = {};

    QTabWidget* SSTab1 = nullptr;
    QTableWidget* flxDialysis = nullptr;
    QTableWidget* flxDialysis1 = nullptr;
    QTableWidget* flxDialysis2 = nullptr;
    QLineEdit* T1 = nullptr;
    QLineEdit* T2 = nullptr;
    QLineEdit* T3 = nullptr;
    QCheckBox* AutoReturn = nullptr;
    QCheckBox* AutoReturn1 = nullptr;
    QCheckBox* AutoReturn2 = nullptr;

    QCheckBox* chkArrived[3] = {};
    QCheckBox* chkGait[3] = {};
    QCheckBox* chkLOC[5] = {};
    QCheckBox* chkNVE[3] = {};
    QCheckBox* CHKBreathing[6] = {}; // 0 to 2 before dialysis, 3 to 5 after it
    QCheckBox* chkLungs[3] = {};
    QCheckBox* chkHeart[3] = {};
    QCheckBox* chkEdema[5] = {};
    QCheckBox* chkEmotional[3] = {};
    QCheckBox* chkSleep[3] = {};
    QCheckBox* chkAppetite[3] = {};
    QCheckBox* chkAccess[2] = {};
    QCheckBox* chkcomplaints[2] = {};
    QCheckBox* chkTreatment[2] = {};
    QCheckBox* chkPX[2] = {};
    QCheckBox* chkDischarge[3] = {};
    QCheckBox* chkAccessCare = nullptr;
    QCheckBox* chkEPO = nullptr;

    QPushButton* cmdDialysis[3] = {};

    ui::CellEditor* editorOf(SheetControl grid) const;
    // The first grid's column and row operations; nothing calls them.
    void AddGridColumn();
    void AddGridRow();
    void DeleteGridColumn();

protected:
    // Neither Esc nor the title bar closes the window.
    void reject() override {}

private:
    void build();
    QWidget* buildTitleBand();
    QWidget* buildHeader();
    QWidget* buildTreatmentBlock();
    QWidget* buildOrderTab();
    QWidget* buildAssessmentTab();
    QWidget* buildPostTab();
    QWidget* buildGridFrame(QTableWidget*& grid, QLineEdit*& box, QCheckBox*& autoReturn, int rows,
                            const QStringList& headings, const char* gridName, const char* boxName,
                            const char* checkName, bool yellow, ui::CellEditor*& editor);

    void Form_Load();
    void FillHeader();
    void SetUpGrids();
    void Save(bool print);

    QTableWidget* gridOf(SheetControl grid) const;
    QCheckBox* checkBoxOf(SheetControl box, int index) const;

    core::AppContext& ctx_;
    bool inquiry_ = false;
    ui::CellEditor* editor_ = nullptr;
    ui::CellEditor* editor1_ = nullptr;
    ui::CellEditor* editor2_ = nullptr;
};

// The session the flow sheet opens on: a new sheet (dialysis) or the stored one.
struct HemoSheetOpening {
    bool dialysis = true;
    QString patientType; // "I", "O" or "C"
    QString idNum;
    QString hospNum;
    QString requestNumber;
};

// Sets every one of the five session-context values (so none is left from an
// earlier window), then shows the flow sheet modally; answers its result.
int OpenHemoSheet(core::AppContext& ctx, QWidget* parent, const HemoSheetOpening& opening);

} // namespace flowsheet
