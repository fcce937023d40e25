#pragma once

// What the toolbar and menu commands of the main window ask the database
// before they open a working window, and the texts of their refusals.

#include "shared/PatientLookups.h"

#include <QString>

namespace core {
class AppContext;
}

namespace shell {

// Refusals of the commands, in the order the commands test them.
inline const QString kNoRightsText = QStringLiteral("You don't have enough rights to perform this operation.");
inline const QString kSelectPatientText = QStringLiteral("Select a patient.");
inline const QString kAccountClosedText = QStringLiteral(
    "The patient's account has already been closed . If you have charges to make, notify the Billing staff immediately "
    "for further instructions.");
inline const QString kAccountClosedPostChargeText = shared::kAccountClosedPostChargeText;
inline const QString kPersonalAccountText =
    QStringLiteral("This patient is under personal account. Please update account if necessary.");
inline const QString kCompanyAccountText =
    QStringLiteral("This patient is with HMO/Company account. Please update account if necessary.");
inline const QString kCashBasisText = QStringLiteral("The patient's account has been placed under cash basis by the "
                                                     "Billing Officer. Please refer to Billing Department for further "
                                                     "instructions.");
inline const QString kDatasheetInPatientText = QStringLiteral("Unable to print datasheet admitted patient");
inline const QString kLedgerSelectPatientText = QStringLiteral("Select a patient first.");
inline const QString kAccessDeniedText = QStringLiteral("Access denied");

// The rate class of an in-patient admission's room: "A" when the admission has
// no row, the empty text when its room has no class.
QString GetAdmissionRoomClass(core::AppContext& ctx, const QString& IdNum);

// Whether an admission (an all-digit number) or visit is on a company or HMO
// account. No row and an empty account number are not: an empty account is the
// patient's own, as IsPersonalAccount counts it.
bool IsCompanyAccount(core::AppContext& ctx, const QString& IdNum);

// The billing office's clearance of an admission for ward requests: supplies
// (OkeyCS) or medicines (OkeyPH). A missing row or a Null is not cleared.
enum class WardRequest { Supplies, Medicines };
bool HasWardRequestClearance(core::AppContext& ctx, const QString& IdNum, WardRequest kind);

// gPatientType and gRoomClassID from an in/out value: "I" gives the in-patient
// and the room class of the admission; anything else an out-patient of class "A".
void SetPatientTypeAndRoomClass(core::AppContext& ctx, const QString& inOut, const QString& IdNum);

} // namespace shell
