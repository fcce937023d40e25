#include "shared/clsUserLogs.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace shared {

namespace {

const QString kHemodialysis = QStringLiteral("HEMODIALYSIS");

} // namespace

QVariant GetNextLogSequence(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(
        QStringLiteral("Select Max(logsequence) + 1  as LogSequence from Hemodialysis..tbHemo_UserLogin"));
    if (rs.isEmpty())
        return {};
    return rs.value(QStringLiteral("LogSequence"));
}

void WriteLoginRow(core::AppContext& ctx)
{
    db::Connection& c = ctx.db();
    // The write lock is taken before the sequence is read, so that two
    // workstations never write the same sequence.
    auto tx = c.transaction(db::TransactionMode::Immediate);
    const QVariant sequence = GetNextLogSequence(ctx);
    c.callProcedure(kHemodialysis, QStringLiteral("SP_Hemo_UserLogin"),
                    {sequence.isNull() ? QVariant(QString()) : sequence, ctx.session.gLoginEmployeeCode,
                     QStringLiteral("LogIn:"), QString(), QString()});
    tx.commit();
}

void clsUserLogs::Update_LogFile(core::AppContext& ctx, const QString& strEmployeeCode, const QString& StrRemarks)
{
    db::Connection& c = ctx.db();
    // Read, extend and write back under the write lock, so that a remark
    // appended by another workstation in between is not overwritten.
    auto tx = c.transaction(db::TransactionMode::Immediate);
    const db::Recordset rs = c.firstRows(QStringLiteral("Select Remarks From Hemodialysis..tbHemo_UserLogin "
                                                        "Where EmployeeID = ? and LogOutDate is null "
                                                        "ORDER BY logsequence DESC"),
                                         1, {strEmployeeCode});
    QString text;
    if (!rs.isEmpty())
        text = rs.text(QStringLiteral("Remarks")) + StrRemarks;
    c.callProcedure(kHemodialysis, QStringLiteral("sp_Hemo_UpdateLogRemarks"), {strEmployeeCode, text});
    tx.commit();
}

void UserLoginUpdate(core::AppContext& ctx, const QString& employeeCode)
{
    ctx.db().callProcedure(kHemodialysis, QStringLiteral("SP_Hemo_UserLogin_Update"), {employeeCode});
}

void UserLogOut(core::AppContext& ctx, const QString& employeeCode)
{
    ctx.db().callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("SP_RTS_UserLogin_Update"), {employeeCode});
}

} // namespace shared
