#pragma once

// The queries that find a person's current admission for a registration: they
// leave their answer in the selected patient (gSelectedIdNum, gPatientType)
// and the gRegisterSelectedPatient flag of the context.

#include <QString>

namespace core {
class AppContext;
}

namespace registration {

// Today's open out-patient visit (not revoked), else the open in-patient
// admission; with neither, the person's latest admission of either kind with
// gRegisterSelectedPatient cleared.
void FindTodaysOpdAdmission(core::AppContext& ctx, const QString& hospNum);

// The person's newest undischarged in-patient admission; True when found.
bool FindOpenInpatientAdmission(core::AppContext& ctx, const QString& hospNum);

// The admission number of the person's latest visit or admission (empty when
// none); sets gPatientType "I" for an all-digit number and "O" otherwise.
QString FindLatestAdmission(core::AppContext& ctx, const QString& hospNum);

} // namespace registration
