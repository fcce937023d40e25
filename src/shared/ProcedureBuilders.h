#pragma once

// Builders of the older windows' procedure calls: each returns the procedure's
// database, name and values in the order of the procedure's parameters on the
// server, which rely on positions. The caller runs the call through the
// gateway, every value bound. The kidney-service slip counter is here too.

#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class AppContext;
}
namespace db {
class Connection;
class Recordset;
struct ProcArg;
} // namespace db

namespace shared {

struct ProcedureCall {
    QString database;
    QString name;
    QStringList values;

    QList<db::ProcArg> args() const;
    // Runs the call on a connection (inside its open transaction, if any).
    db::Recordset execute(db::Connection& c) const;
};

// The signed-in employee: EmployeeCode of the user component, read at each call
// (gLoginEmployeeCode when no user component is held).
QString SignedInEmployeeCode(const core::AppContext& ctx);

// Hemodialysis..spKidney_Assessment: arguments 1 to 6, "KS", the employee code,
// 8, 7, 9, 10, 11 trimmed and 12.
ProcedureCall spKidneyAssessment(const core::AppContext& ctx, const QString& assessmentNum, const QString& patientName,
                                 const QString& itemCode, const QString& departmentCode, const QString& quantity,
                                 const QString& amount, const QString& hospNum, const QString& idNum,
                                 const QString& packageCode, const QString& packageAmount, const QString& doctorCode,
                                 const QString& doctorName);
ProcedureCall spKidneyCancelRequest(const QString& requestNum);
ProcedureCall spKidneyLoadRequest(const QString& requestNum);
// STATION..spGlobal_SaveCharges: arguments 1 to 9, the employee code, 10, the
// charge type ("P" when the department is exactly "MD", else "D") and the
// station section.
ProcedureCall spGlobalSaveCharges(const core::AppContext& ctx, const QString& inOut, const QString& idNum,
                                  const QString& hospNum, const QString& refNum, const QString& departmentCode,
                                  const QString& itemCode, const QString& quantity, const QString& amount,
                                  const QString& doctorCode, const QString& room);
ProcedureCall spGlobalCashUpdate(const QString& a, const QString& b, const QString& c, const QString& d);
ProcedureCall spGlobalOutMaster(const QString& kind, const QString& idNum);
ProcedureCall spKidneyCancelList(const QString& kind, const QString& searchText);
ProcedureCall spGlobalWalkIn(const QString& kind, const QString& searchText);
// Hemodialysis..spKidney_SaveRequest: arguments 2, 1, 3, 10, 4, 6, 8, 7, 9 and
// the employee code; the quantity (5) is not sent.
ProcedureCall spKidneySaveRequest(const core::AppContext& ctx, const QString& hospNum, const QString& idNum,
                                  const QString& requestNum, const QString& itemCode, const QString& quantity,
                                  const QString& amount, const QString& inOut, const QString& doctorCode,
                                  const QString& room, const QString& departmentCode);
ProcedureCall spKidneyCashExams(const core::AppContext& ctx, const QString& receiptNum);

// The next kidney-service slip number: "C", the counter's number and
// gSlipNumberSuffix (C1500K); the counter of STATION..tbKidneySlip moves on by
// one. Drawn under the write lock, inside the caller's transaction when one is
// open, so that two workstations never share a number. Only station "8" has a
// counter; any other station gets an error.
QString NextKidneySlipNumber(core::AppContext& ctx);

// Called by the older print paths before they refill the charge-print table; does nothing.
void EmptyPrintHook();

} // namespace shared
