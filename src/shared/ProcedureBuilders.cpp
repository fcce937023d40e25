#include "shared/ProcedureBuilders.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"

#include <stdexcept>

namespace shared {

namespace {

const QString kHemodialysis = QStringLiteral("HEMODIALYSIS");

} // namespace

QList<db::ProcArg> ProcedureCall::args() const
{
    QList<db::ProcArg> out;
    out.reserve(values.size());
    for (const QString& v : values)
        out.append(db::ProcArg(v));
    return out;
}

db::Recordset ProcedureCall::execute(db::Connection& c) const
{
    return c.callProcedure(database, name, args());
}

QString SignedInEmployeeCode(const core::AppContext& ctx)
{
    return ctx.session.gActiveUser ? ctx.session.gActiveUser->EmployeeCode() : ctx.session.gLoginEmployeeCode;
}

ProcedureCall spKidneyAssessment(const core::AppContext& ctx, const QString& assessmentNum, const QString& patientName,
                                 const QString& itemCode, const QString& departmentCode, const QString& quantity,
                                 const QString& amount, const QString& hospNum, const QString& idNum,
                                 const QString& packageCode, const QString& packageAmount, const QString& doctorCode,
                                 const QString& doctorName)
{
    return {kHemodialysis,
            QStringLiteral("spKidney_Assessment"),
            {assessmentNum, patientName, itemCode, departmentCode, quantity, amount, QStringLiteral("KS"),
             SignedInEmployeeCode(ctx), idNum, hospNum, packageCode, packageAmount, doctorCode.trimmed(), doctorName}};
}

ProcedureCall spKidneyCancelRequest(const QString& requestNum)
{
    return {kHemodialysis, QStringLiteral("spKidney_CancelRequest"), {requestNum}};
}

ProcedureCall spKidneyLoadRequest(const QString& requestNum)
{
    return {kHemodialysis, QStringLiteral("spKidney_LoadRequest"), {requestNum}};
}

ProcedureCall spGlobalSaveCharges(const core::AppContext& ctx, const QString& inOut, const QString& idNum,
                                  const QString& hospNum, const QString& refNum, const QString& departmentCode,
                                  const QString& itemCode, const QString& quantity, const QString& amount,
                                  const QString& doctorCode, const QString& room)
{
    const QString chargeType = departmentCode == QStringLiteral("MD") ? QStringLiteral("P") : QStringLiteral("D");
    return {QStringLiteral("STATION"),
            QStringLiteral("spGlobal_SaveCharges"),
            {inOut, idNum, hospNum, refNum, departmentCode, itemCode, quantity, amount, doctorCode,
             SignedInEmployeeCode(ctx), room, chargeType, ctx.station.gStationSectionId}};
}

ProcedureCall spGlobalCashUpdate(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return {QStringLiteral("BILLING"), QStringLiteral("spGlobal_CashUpdate"), {a, b, c, d}};
}

ProcedureCall spGlobalOutMaster(const QString& kind, const QString& idNum)
{
    return {QStringLiteral("PATIENT_DATA"), QStringLiteral("spGlobal_OutMaster"), {kind, idNum}};
}

ProcedureCall spKidneyCancelList(const QString& kind, const QString& searchText)
{
    return {kHemodialysis, QStringLiteral("spKidney_CancelList"), {kind, searchText}};
}

ProcedureCall spGlobalWalkIn(const QString& kind, const QString& searchText)
{
    return {QStringLiteral("PATIENT_DATA"), QStringLiteral("spGlobal_WalkIn"), {kind, searchText}};
}

ProcedureCall spKidneySaveRequest(const core::AppContext& ctx, const QString& hospNum, const QString& idNum,
                                  const QString& requestNum, const QString& itemCode, const QString& /*quantity*/,
                                  const QString& amount, const QString& inOut, const QString& doctorCode,
                                  const QString& room, const QString& departmentCode)
{
    return {kHemodialysis,
            QStringLiteral("spKidney_SaveRequest"),
            {idNum, hospNum, requestNum, departmentCode, itemCode, amount, doctorCode, inOut, room,
             SignedInEmployeeCode(ctx)}};
}

ProcedureCall spKidneyCashExams(const core::AppContext& ctx, const QString& receiptNum)
{
    return {kHemodialysis, QStringLiteral("spKidney_CashExams"), {receiptNum, ctx.station.gStationSectionId}};
}

QString NextKidneySlipNumber(core::AppContext& ctx)
{
    if (ctx.station.gStationCode != QStringLiteral("8"))
        throw std::runtime_error(
            QStringLiteral("Station %1 has no kidney slip counter.").arg(ctx.station.gStationCode).toStdString());
    // The counter holds the next free number: the draw raises it and the slip takes the value before.
    const qint64 next = db::drawNextNumber(ctx.db(), QStringLiteral("STATION..tbKidneySlip"), QStringLiteral("RefNum"));
    return QStringLiteral("C") + QString::number(next - 1) + ctx.unit.gSlipNumberSuffix;
}

void EmptyPrintHook() {}

} // namespace shared
