#pragma once

// The two copies between the flow sheet's controls and the flow-sheet record,
// driven by the field table: SheetToTreatmentRecord (the way in) and
// TreatmentRecordToSheet (the way back). The sheet is reached through
// TreatmentSheetControls, which the flow sheet window implements over its
// boxes, check boxes, grids and date picker.

#include "flowsheet/TreatmentRecordFields.h"

#include <QDateTime>
#include <QString>
#include <Qt>

namespace flowsheet {

class clsSaveTreatmentRecord;

class TreatmentSheetControls {
public:
    virtual ~TreatmentSheetControls() = default;

    // A text box of an array (txtHospital, txtPreDialysis, txtHemodialysis).
    virtual QString text(SheetControl box, int index) const = 0;
    virtual void setText(SheetControl box, int index, const QString& text) = 0;
    // A check box of an array, or a single box (index -1).
    virtual Qt::CheckState checkState(SheetControl box, int index) const = 0;
    virtual void setChecked(SheetControl box, int index, bool checked) = 0;
    // A cell of one of the three grids.
    virtual QString cell(SheetControl grid, int row, int column) const = 0;
    virtual void setCell(SheetControl grid, int row, int column, const QString& text) = 0;
    // The "Date" picker.
    virtual QDateTime date() const = 0;
    virtual void setDate(const QDateTime& value) = 0;
};

// What the way in takes from the session rather than from the sheet.
struct TreatmentSessionValues {
    QString strRequestNumber;     // the request number of the sheet being saved
    QString strGlobalPatientType; // the current patient's type
    QString EmployeeCode;         // the employee signed in at the moment of the copy
};

// Whether a stored flag ticks its box: a number other than zero ("1", "2",
// "-1"); zero in any form ("0", "00"), an empty text or no number leave it unticked.
bool flagTicks(const QString& flag);

// Copies the sheet into the record: every field but MachineName. A flag is "1"
// for a ticked or greyed box and "0" otherwise; the text of a choice is taken
// only while its box is ticked (otherwise the field keeps what it held).
void SheetToTreatmentRecord(const TreatmentSheetControls& sheet, const TreatmentSessionValues& session,
                            clsSaveTreatmentRecord& record);

// Shows the record on the sheet: every field on the control it is taken from,
// MachineName beside the machine code; RequestNum, PatientType and UserId are
// not shown. The text of a choice is written only while its flag ticks; a
// ResultDate that is no date leaves the picker as it is.
void TreatmentRecordToSheet(const clsSaveTreatmentRecord& record, TreatmentSheetControls& sheet);

} // namespace flowsheet
