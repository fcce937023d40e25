#include "components/audit/DepartmentAudit.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

void SaveAuditTrail_UserLogFile(core::AppContext& ctx, const QString& strDeptID, const QString& strEmployeeCode,
                                const QString& StrRemarks)
{
    ctx.db().callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("spSaveUserLogs"),
                           {strDeptID, strEmployeeCode, StrRemarks});
}

} // namespace components
