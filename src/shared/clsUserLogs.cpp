#include "shared/clsUserLogs.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/SessionValues.h"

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
    // Still under the write lock, the employee's newest row is the one just written:
    // this run's own, to which its remarks and its log-out go.
    const db::Recordset own = c.query(QStringLiteral("Select Max(logsequence) as LogSequence "
                                                     "from Hemodialysis..tbHemo_UserLogin Where EmployeeID = ?"),
                                      {ctx.session.gLoginEmployeeCode});
    const qint64 written = own.isEmpty() ? 0 : own.value(QStringLiteral("LogSequence")).toLongLong();
    db::setSessionValue(c, QStringLiteral("logsequence"), written);
    tx.commit();
    ctx.session.loginSequence = written;
}

void clsUserLogs::Update_LogFile(core::AppContext& ctx, const QString& strEmployeeCode, const QString& StrRemarks)
{
    db::Connection& c = ctx.db();
    // Read, extend and write back under the write lock, so that a remark
    // appended by another workstation in between is not overwritten.
    auto tx = c.transaction(db::TransactionMode::Immediate);
    // This run's own row when it is the employee's and still open, else the employee's
    // newest open row: the row the remark procedure's embedded form writes to.
    const db::Recordset rs =
        ctx.session.loginSequence > 0
            ? c.firstRows(QStringLiteral("Select Remarks From Hemodialysis..tbHemo_UserLogin "
                                         "Where EmployeeID = ? and LogOutDate is null "
                                         "ORDER BY CASE WHEN logsequence = ? THEN 0 ELSE 1 END, logsequence DESC"),
                          1, {strEmployeeCode, ctx.session.loginSequence})
            : c.firstRows(QStringLiteral("Select Remarks From Hemodialysis..tbHemo_UserLogin "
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
