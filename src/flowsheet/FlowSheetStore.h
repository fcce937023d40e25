#pragma once

// The database steps of the flow sheet window, apart from its widgets: opening
// a sheet (the dialysis-file check, the stored sheet of an inquiry, the age
// from the patient master) and saving it (the dialysis file and the record in
// one transaction).

#include <QString>

namespace core {
class AppContext;
}

namespace flowsheet {

class TreatmentSheetControls;

inline const QString kFlowSheetTitle = QStringLiteral("Hemodialysis");
inline const QString kFlowSheetSaved = QStringLiteral("Successfully Saved...");
inline const QString kFlowSheetKeysNeeded =
    QStringLiteral("Hospital No., Admission No. and request number are needed to save.");

// Empties gTreatmentRecord, so that no earlier sheet shows on or is saved with
// this one. In inquiry mode (`inquiry`), loads the stored sheet of the session's
// admission and request number and shows it on the sheet (a miss shows the empty
// sheet, still empty, under the header's numbers). In both modes then checks the dialysis file
// of the sheet's hospital number; in entry mode the session's dialysis number is
// emptied. Returns whether a stored sheet was found (false in entry mode).
bool openFlowSheet(core::AppContext& ctx, TreatmentSheetControls& sheet, bool inquiry);

// Whether a sheet is stored under an admission number and request number.
bool hasStoredFlowSheet(core::AppContext& ctx, const QString& idNum, const QString& requestNum);

// The Age of the patient master's row of a hospital number; a Null age gives
// the empty text. False when the number is not on file.
bool patientMasterAge(core::AppContext& ctx, const QString& hospNum, QString& age);

enum class FlowSheetSave { Saved, KeysMissing };

// Copies the sheet into gTreatmentRecord and stores it with the patient's
// dialysis file, both in one transaction committed before returning. Refused,
// with nothing copied or written, while the hospital number, the admission
// number or the session's request number is empty. A database error rolls both
// back and passes to the caller.
FlowSheetSave saveFlowSheet(core::AppContext& ctx, const TreatmentSheetControls& sheet);

} // namespace flowsheet
