#pragma once

#include <QString>
#include <QVariant>

namespace core {
class AppContext;
}

namespace shared {

// The next log sequence of HEMODIALYSIS..tbHemo_UserLogin, Null when empty.
QVariant GetNextLogSequence(core::AppContext& ctx);

// Writes this run's log-in row ("LogIn:") for gLoginEmployeeCode; the sequence
// is drawn and the row written in one write-locked transaction. The row's
// sequence is kept in session.loginSequence and on the connection, so that
// this run's remarks and log-out reach its own row, not the newest open row of
// the same employee signed in elsewhere.
void WriteLoginRow(core::AppContext& ctx);

// Appends action remarks to the user's open log-in row (this run's own one).
class clsUserLogs {
public:
    static void Update_LogFile(core::AppContext& ctx, const QString& strEmployeeCode, const QString& StrRemarks);
};

// Hemodialysis..SP_Hemo_UserLogin_Update for an employee.
void UserLoginUpdate(core::AppContext& ctx, const QString& employeeCode);
// Clinical_Area..SP_RTS_UserLogin_Update: the log-out.
void UserLogOut(core::AppContext& ctx, const QString& employeeCode);

} // namespace shared
