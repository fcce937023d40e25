#pragma once

#include "shared/DateHelpers.h" // IsDateInRange, ComputeAge
#include "shared/TextHelpers.h" // kEmptyDateMask

// The small questions working windows ask before they let the nurse go on:
// patient, account, doctor and exam lookups, the date-range test and the age.
// Each runs on the user component's connection, fetched at each call, with
// every value bound. A lookup that finds nothing answers False or empty text.

#include <QDate>
#include <QString>

class QWidget;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace shared {

// The user component's connection (the shared one when no user component is held).
db::Connection& UserConnection(core::AppContext& ctx);

// VB's IsNumeric for an admission number: in-patient numbers are all digits,
// outpatient visit numbers end in "B".
bool IsNumericText(const QString& text);

QString GetLabSectionID(core::AppContext& ctx, const QString& labExamCode);
bool DoctorExists(core::AppContext& ctx, const QString& doctorCode);
bool HasOpenHemoAdmission(core::AppContext& ctx, const QString& hospNum, const QString& idNum);
bool IsPnfListed(core::AppContext& ctx, const QString& itemCode);
bool IsValidPhicPatient(core::AppContext& ctx, const QString& idNum);
bool HasClassificationType(core::AppContext& ctx, const QString& itemCode);
QString GetLastHemoAccount(core::AppContext& ctx, const QString& hospNum, const QString& idNum);
// "Personal" or the company of the newest registration; empty when none.
QString GetAccountRemarks(core::AppContext& ctx, const QString& hospNum, const QString& idNum);
// The rate class of a room; empty when the room is unknown or has none.
QString GetRoomClassification(core::AppContext& ctx, const QString& roomCode);
bool ChargeSlipExists(core::AppContext& ctx, const QString& slipNumber);
// The server's current date; a db::Error when the hospital-information row is missing.
QDate GetServerDate(core::AppContext& ctx);
// True when the open admission (or visit) has a billing date.
bool HasBillingDate(core::AppContext& ctx, const QString& idNum);
// Post Charge's refusal of an account with a billing date.
inline const QString kAccountClosedPostChargeText =
    QStringLiteral("The patient's account has already been closed . If you have charges to make, notify the Billing "
                   "staff immediateley "
                   "for further instructions.");
// True when the admission of gPatientType's table is on the patient's own account.
bool IsPersonalAccount(core::AppContext& ctx, const QString& idNum);
// gFormattedChargeSlip from Clinical_Area..spGenerateChargeSlipFormat; empty when no row.
void GenerateChargeSlipFormat(core::AppContext& ctx, const QString& department, const QString& inOut);
// The next BIR-format slip number of a department for an admission ("I" when the
// number is numeric, else "O"), drawn inside the caller's Immediate transaction:
// the formatted number, with the department's IPDSlip or OPDSlip counter advanced.
// Empty, and nothing written, when the department has no counter row.
QString DrawBirSlipNumber(core::AppContext& ctx, const QString& department, const QString& idNum);
// gHasOldBalance and gOldBalanceAmount of a person; False and 0 when no amount comes back.
void LoadOldAccountBalance(core::AppContext& ctx, const QString& hospNum);
// The rate letter of a ward exam.
QString GetNursePatientType(core::AppContext& ctx, const QString& idNum, const QString& inOut, const QString& roomCode);

// Refreshes the patient component's admission; when billing has closed it,
// warns and answers True.
bool WarnIfAccountClosed(core::AppContext& ctx, QWidget* parent = nullptr);
// The same warning for the bill of one admission or visit (HasBillingDate).
bool WarnIfBillClosed(core::AppContext& ctx, const QString& idNum, QWidget* parent = nullptr);

// HemoDialysis..List_All_KidneyCharges_TotalAmount: true when the admission's
// hemodialysis charges total more than 0 (no row or a Null total: none).
bool HasHemoCharges(core::AppContext& ctx, const QString& hospNum, const QString& idNum);
// A revoked registration (OpdStatus 'R', and no other registration of the admission open)
// takes no charges, receivables or ward requests: tells the user so and answers true.
bool RefusedRevokedRegistration(core::AppContext& ctx, const QString& idNum, QWidget* parent = nullptr);
// Whether the employee's rights row holds isRevokeRegister (no row: no).
bool HasRevokeRight(core::AppContext& ctx, const QString& employeeCode);

} // namespace shared
