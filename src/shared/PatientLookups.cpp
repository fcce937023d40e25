#include "shared/PatientLookups.h"

#include "shared/DateHelpers.h"

#include "components/finder/FinderDialog.h"
#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "ui/Messages.h"

#include <stdexcept>

namespace shared {

namespace {

const QString kStation = QStringLiteral("STATION");

bool hasRow(core::AppContext& ctx, const QString& sql, const QVariantList& params)
{
    return !UserConnection(ctx).firstRows(sql, 1, params).isEmpty();
}

bool procedureHasRow(core::AppContext& ctx, const QString& database, const QString& name, const QString& value)
{
    return !UserConnection(ctx).callProcedure(database, name, {value}).isEmpty();
}

// The first row's text of a field, empty when there is no row or it is Null.
QString firstText(const db::Recordset& rs, const QString& field)
{
    return rs.isEmpty() ? QString() : rs.text(field);
}

// 0, 1, 9 or -1 for any other (or Null) isSpecial value, number or text.
int specialCode(const QVariant& v)
{
    if (v.isNull())
        return -1;
    bool ok = false;
    const double n = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        return -1;
    return n == 0 ? 0 : n == 1 ? 1 : n == 9 ? 9 : -1;
}

} // namespace

db::Connection& UserConnection(core::AppContext& ctx)
{
    if (ctx.session.gActiveUser && ctx.session.gActiveUser->sqlconnection())
        return *ctx.session.gActiveUser->sqlconnection();
    return ctx.db();
}

bool IsNumericText(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

QString GetLabSectionID(core::AppContext& ctx, const QString& labExamCode)
{
    const db::Recordset rs = UserConnection(ctx).firstRows(
        QStringLiteral("Select isnull(LabSectionID,'') LabSectionID from Build_File..tbcoLabExam where LabExamID = ?"),
        1, {labExamCode});
    return firstText(rs, QStringLiteral("LabSectionID")).trimmed();
}

bool DoctorExists(core::AppContext& ctx, const QString& doctorCode)
{
    return hasRow(ctx, QStringLiteral("Select DoctorID from Build_File..tbCoDoctor Where DoctorID = ?"), {doctorCode});
}

bool HasOpenHemoAdmission(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    return hasRow(ctx,
                  QStringLiteral("Select Hospnum from HemoDialysis..tbHemoMaster where Hospnum = ? and Idnum = ? "
                                 "and Dcrdate is null"),
                  {hospNum, idNum});
}

bool RefusedRevokedRegistration(core::AppContext& ctx, const QString& idNum, QWidget* parent)
{
    const db::Recordset rs = ctx.db().query(
        QStringLiteral("Select COALESCE(OpdStatus, '') AS OpdStatus from HemoDialysis..tbHemoMaster where IdNum = ?"),
        {idNum});
    bool revoked = false;
    for (int row = 0; row < rs.recordCount(); ++row) {
        if (rs.at(row, 0).toString() != QStringLiteral("R"))
            return false;
        revoked = true;
    }
    if (revoked)
        ctx.messages->information(parent, QStringLiteral("The registration of this patient has been revoked."),
                                  QStringLiteral("Information"));
    return revoked;
}

bool IsPnfListed(core::AppContext& ctx, const QString& itemCode)
{
    return procedureHasRow(ctx, kStation, QStringLiteral("CheckIfPNF"), itemCode);
}

bool IsValidPhicPatient(core::AppContext& ctx, const QString& idNum)
{
    return procedureHasRow(ctx, kStation, QStringLiteral("CheckIfValidPHICPatient"), idNum);
}

bool HasClassificationType(core::AppContext& ctx, const QString& itemCode)
{
    return procedureHasRow(ctx, QStringLiteral("HEMODIALYSIS"), QStringLiteral("CheckClassificationType"),
                           itemCode.trimmed());
}

QString GetLastHemoAccount(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs = UserConnection(ctx).firstRows(
        QStringLiteral("Select AccountNum from HEMODIALYSIS..tbHemoMaster Where Hospnum = ? and idnum = ? "
                       "order by admdate desc"),
        1, {hospNum.trimmed(), idNum.trimmed()});
    return firstText(rs, QStringLiteral("AccountNum"));
}

QString GetAccountRemarks(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs = UserConnection(ctx).firstRows(
        QStringLiteral("select Case"
                       " When Isnull(A.AccountNum,A.HospNum) = A.HospNum then 'Personal'"
                       " When Isnull(A.AccountNum,A.HospNum) = '' then 'Personal'"
                       " Else B.Company End As Remarks"
                       " from hemodialysis..tbHemomaster A"
                       " Left Outer join Build_file..tbCoCompany B On A.AccountNum = B.AccountNum"
                       " Where A.Hospnum = ? and A.Idnum = ? order by a.admdate desc"),
        1, {hospNum.trimmed(), idNum.trimmed()});
    return firstText(rs, QStringLiteral("Remarks"));
}

QString GetRoomClassification(core::AppContext& ctx, const QString& roomCode)
{
    const db::Recordset rs = UserConnection(ctx).callProcedure(
        kStation, QStringLiteral("sp_Nurse_Get_RoomClassification"), {roomCode.trimmed()});
    return firstText(rs, QStringLiteral("RoomClassID"));
}

bool ChargeSlipExists(core::AppContext& ctx, const QString& slipNumber)
{
    return procedureHasRow(ctx, QStringLiteral("LABORATORY"), QStringLiteral("Verifiy_Chargeslip"),
                           slipNumber.trimmed());
}

QDate GetServerDate(core::AppContext& ctx)
{
    const QString sql = QStringLiteral("Select GetDate() AS Tdate from Patient_Data..tbHospitalInfo");
    const db::Recordset rs = UserConnection(ctx).firstRows(sql, 1);
    if (rs.isEmpty())
        throw db::Error(QStringLiteral("read the server date"), sql,
                        QStringLiteral("The hospital information row is missing."));
    return db::toDateTime(rs.value(QStringLiteral("Tdate"))).date();
}

bool HasBillingDate(core::AppContext& ctx, const QString& idNum)
{
    const QString sql =
        IsNumericText(idNum)
            ? QStringLiteral(
                  "Select Idnum, BillingDate from PATIENT_DATA..tbpatient where idnum = ? and dcrdate is null")
            : QStringLiteral(
                  "Select Idnum, BillingDate from PATIENT_DATA..tbOutpatient where idnum = ? and dcrdate is null");
    const db::Recordset rs = UserConnection(ctx).firstRows(sql, 1, {idNum});
    return !rs.isEmpty() && !rs.isNull(QStringLiteral("BillingDate"));
}

bool IsPersonalAccount(core::AppContext& ctx, const QString& idNum)
{
    const QString sql =
        ctx.patient.gPatientType == QStringLiteral("I")
            ? QStringLiteral(
                  "Select isnull(AccountNum,'') AccountNum, Hospnum from Patient_data..tbpatient where idnum = ?")
            : QStringLiteral(
                  "Select isnull(AccountNum,'') AccountNum, Hospnum from Patient_data..tboutpatient where idnum = ?");
    const db::Recordset rs = UserConnection(ctx).firstRows(sql, 1, {idNum});
    if (rs.isEmpty())
        return false;
    const QString account = rs.text(QStringLiteral("AccountNum"));
    return account.isEmpty() || account == rs.text(QStringLiteral("Hospnum"));
}

void GenerateChargeSlipFormat(core::AppContext& ctx, const QString& department, const QString& inOut)
{
    // Reset first: a previous patient's slip number must never be taken for this one.
    ctx.flow.gFormattedChargeSlip.clear();
    const db::Recordset rs = UserConnection(ctx).callProcedure(
        QStringLiteral("CLINICAL_AREA"), QStringLiteral("spGenerateChargeSlipFormat"), {department, inOut});
    ctx.flow.gFormattedChargeSlip = firstText(rs, QStringLiteral("ChargeSlip"));
}

QString DrawBirSlipNumber(core::AppContext& ctx, const QString& department, const QString& idNum)
{
    const bool inPatient = IsNumericText(idNum);
    GenerateChargeSlipFormat(ctx, department, inPatient ? QStringLiteral("I") : QStringLiteral("O"));
    const QString slip = ctx.flow.gFormattedChargeSlip;
    if (slip.isEmpty())
        return slip;
    ctx.db().execute(inPatient ? QStringLiteral("UPDATE CLINICAL_AREA..tbChargeSlipSetUp SET IPDSlip = "
                                                "COALESCE(IPDSlip, 0) + 1 WHERE DepartmentCode = ?")
                               : QStringLiteral("UPDATE CLINICAL_AREA..tbChargeSlipSetUp SET OPDSlip = "
                                                "COALESCE(OPDSlip, 0) + 1 WHERE DepartmentCode = ?"),
                     {department});
    return slip;
}

void LoadOldAccountBalance(core::AppContext& ctx, const QString& hospNum)
{
    // Reset first, so that no previous person's balance is left in place.
    ctx.flow.gHasOldBalance = false;
    ctx.flow.gOldBalanceAmount = core::Money();
    const QString name = QStringLiteral("sp_Adm_ComputePatientsOldAccounts");
    const db::Recordset rs = UserConnection(ctx).callProcedure(QStringLiteral("PATIENT_DATA"), name, {hospNum});
    if (rs.isEmpty())
        return;
    const QVariant amount = rs.value(QStringLiteral("Amount"));
    if (amount.isNull() || amount.toString().isEmpty())
        return; // no amount: no old balance
    const auto money = core::Money::fromVariant(amount);
    if (!money)
        throw db::Error(QStringLiteral("read the old account balance"), QStringLiteral("PATIENT_DATA..") + name,
                        QStringLiteral("The amount \"%1\" is not a number.").arg(amount.toString()));
    ctx.flow.gHasOldBalance = true;
    ctx.flow.gOldBalanceAmount = *money;
}

QString GetNursePatientType(core::AppContext& ctx, const QString& idNum, const QString& inOut, const QString& roomCode)
{
    const db::Recordset rs = UserConnection(ctx).callProcedure(kStation, QStringLiteral("sp_Nurse_Get_PatientType"),
                                                               {idNum.trimmed(), inOut.trimmed()});
    if (rs.isEmpty())
        return GetRoomClassification(ctx, roomCode);
    switch (specialCode(rs.value(QStringLiteral("isSpecial")))) {
    case 0:
        return inOut == QStringLiteral("O") ? QStringLiteral("A") : GetRoomClassification(ctx, roomCode);
    case 1:
    case 9:
        return QStringLiteral("F");
    default:
        return GetRoomClassification(ctx, roomCode);
    }
}

namespace {

// Billing has closed the account: the nurse is told to notify the Billing staff.
void showAccountClosed(core::AppContext& ctx, QWidget* parent)
{
    ctx.messages->show(parent,
                       QStringLiteral("The patient's account has already been closed. \r\n\r\n"
                                      "If you have transaction to make, please notify the Billing staff"
                                      " immediately for further instructions."),
                       QStringLiteral("Notification"), ui::Icon::Warning, ui::Buttons::Ok);
}

} // namespace

bool WarnIfAccountClosed(core::AppContext& ctx, QWidget* parent)
{
    if (!ctx.gFinderDialog)
        throw std::logic_error("the patient finder component is not created");
    components::FinderAdmission& admission = ctx.gFinderDialog->Admission();
    admission.Refresh();
    if (!admission.BillingDate.isValid())
        return false;
    showAccountClosed(ctx, parent);
    return true;
}

bool WarnIfBillClosed(core::AppContext& ctx, const QString& idNum, QWidget* parent)
{
    if (!HasBillingDate(ctx, idNum))
        return false;
    showAccountClosed(ctx, parent);
    return true;
}

bool HasHemoCharges(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs =
        ctx.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("List_All_KidneyCharges_TotalAmount"),
                               {hospNum, idNum, QString()});
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Amount")))
        return false;
    bool ok = false;
    const double amount = rs.value(QStringLiteral("Amount")).toDouble(&ok);
    return ok && amount > 0;
}

bool HasRevokeRight(core::AppContext& ctx, const QString& employeeCode)
{
    const db::Recordset rights = ctx.db().query(
        QStringLiteral("Select isRevokeRegister from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), {employeeCode});
    return !rights.isEmpty() && !rights.isNull(QStringLiteral("isRevokeRegister")) &&
           db::toBool(rights.value(QStringLiteral("isRevokeRegister")));
}

} // namespace shared
