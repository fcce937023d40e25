#pragma once

#include <QString>

namespace core {
class AppContext;
}

namespace components {

// Writes one line of the hospital's department audit trail
// (Clinical_Area..spSaveUserLogs) on the shared connection: the department,
// the employee who confirmed the action and the remark, each sent exactly as
// given. It joins the caller's open transaction, so a save that is rolled back
// takes its audit line with it. The session record's SaveAuditTrail_UserLogFile
// calls it.
void SaveAuditTrail_UserLogFile(core::AppContext& ctx, const QString& strDeptID, const QString& strEmployeeCode,
                                const QString& StrRemarks);

} // namespace components
