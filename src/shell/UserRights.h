#pragma once

#include <QString>

namespace core {
class AppContext;
}
namespace db {
class Connection;
class Recordset;
} // namespace db

namespace shell {

class frmMain;

// One employee's row of HEMODIALYSIS..tbHemoUserSetting. A switch allows its
// action only when it holds True; False, Null and a missing row refuse.
struct UserRights {
    bool found = false; // the employee has a rights row
    bool isRegister = false;
    bool isCashAssessment = false;
    bool isNurseActivity = false;
    bool isPostCharge = false;
    bool isCSRReqeust = false;
    bool isPHRequest = false;
    bool isMaintenance = false;
    bool isReports = false;
    bool isPatientLedger = false;
    bool isReceivableEntry = false;
    bool isRevokeRegister = false;
    bool isEditRegister = false;
    bool isCancelCharges = false;
    bool isAllowReturnPostMedicineSupplies = false;
};

// The switches of the current row of a rights recordset.
UserRights RightsFromRow(const db::Recordset& rs);
// Reads the rights row of an employee (first row).
UserRights ReadUserRights(db::Connection& conn, const QString& EmpID);

// Enables the six command buttons and the three rights menus exactly as the
// employee's row allows; an employee without a row gets none of them.
// Visibility is left as it is.
void ApplyUserRights(core::AppContext& ctx, frmMain& main, const QString& EmpID);
void ApplyUserRights(frmMain& main, const UserRights& rights);

} // namespace shell
