#include "shell/UserRights.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QToolButton>

namespace shell {

namespace {

bool holdsTrue(const db::Recordset& rs, const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.hasField(name))
        return false;
    const QVariant v = rs.value(name);
    return !v.isNull() && db::toBool(v);
}

} // namespace

UserRights RightsFromRow(const db::Recordset& rs)
{
    UserRights r;
    if (rs.eof())
        return r;
    r.found = true;
    r.isRegister = holdsTrue(rs, "isRegister");
    r.isCashAssessment = holdsTrue(rs, "isCashAssessment");
    r.isNurseActivity = holdsTrue(rs, "isNurseActivity");
    r.isPostCharge = holdsTrue(rs, "isPostCharge");
    r.isCSRReqeust = holdsTrue(rs, "isCSRReqeust");
    r.isPHRequest = holdsTrue(rs, "isPHRequest");
    r.isMaintenance = holdsTrue(rs, "isMaintenance");
    r.isReports = holdsTrue(rs, "isReports");
    r.isPatientLedger = holdsTrue(rs, "isPatientLedger");
    r.isReceivableEntry = holdsTrue(rs, "isReceivableEntry");
    r.isRevokeRegister = holdsTrue(rs, "isRevokeRegister");
    r.isEditRegister = holdsTrue(rs, "isEditRegister");
    r.isCancelCharges = holdsTrue(rs, "isCancelCharges");
    r.isAllowReturnPostMedicineSupplies = holdsTrue(rs, "isAllowReturnPostMedicineSupplies");
    return r;
}

UserRights ReadUserRights(db::Connection& conn, const QString& EmpID)
{
    const db::Recordset rs =
        conn.firstRows(QStringLiteral("Select * from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), 1, {EmpID});
    return RightsFromRow(rs);
}

void ApplyUserRights(frmMain& main, const UserRights& r)
{
    // A missing row leaves every switch False: the fully locked window.
    main.userRights = r;
    main.cmdRegister->setEnabled(r.isRegister);
    main.cmdCash->setEnabled(r.isCashAssessment);
    main.cmdResultEntry->setEnabled(r.isNurseActivity);
    main.cmdPostCharge->setEnabled(r.isPostCharge);
    main.cmdCSRRequest->setEnabled(r.isCSRReqeust);
    main.cmdPharmacy->setEnabled(r.isPHRequest);
    setMenuEnabled(main.mnuMaintenance, r.isMaintenance);
    setMenuEnabled(main.mnuReport, r.isReports);
    main.mnuLedger->setEnabled(r.isPatientLedger);
}

void ApplyUserRights(core::AppContext& ctx, frmMain& main, const QString& EmpID)
{
    ApplyUserRights(main, ReadUserRights(ctx.db(), EmpID));
}

} // namespace shell
