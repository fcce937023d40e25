#include "requests/RequestSave.h"

#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "db/Connection.h"

#include <QDateTime>

namespace requests {

QString Get_PatientType(core::AppContext& ctx, const QString& idNum)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("SELECT PatientType FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = ?"), 1, {idNum});
    return rs.isEmpty() ? QString() : rs.value(QStringLiteral("PatientType")).toString();
}

QString GetOutpatientDoctor(core::AppContext& ctx, const QString& idNum)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("SELECT COALESCE(DoctorID1, '') AS DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE IDnum = ?"),
        1, {idNum});
    return rs.isEmpty() ? QString() : rs.value(QStringLiteral("DoctorID1")).toString();
}

QString DrawRequestNumber(db::Connection& c, const QString& revenueId)
{
    if (c.execute(
            QStringLiteral("UPDATE HEMODIALYSIS..tbNurseHemoSlip SET RequestNum = COALESCE(RequestNum, 0) + 1")) == 0)
        c.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbNurseHemoSlip (RequestNum) VALUES (1)"));
    const db::Recordset rs = c.firstRows(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"), 1);
    return revenueId + QString::number(rs.value(QStringLiteral("RequestNum")).toLongLong());
}

QString SaveRequestLines(core::AppContext& ctx, const RequestHeader& h, const QList<RequestLine>& lines)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction();
    const QString revenue = ctx.unit.gRevenueID.trimmed().isEmpty() ? QStringLiteral("HD") : ctx.unit.gRevenueID;
    const QString number = h.numbered ? DrawRequestNumber(c, revenue) : QString();
    const QDateTime when = c.serverNow();
    const bool pharmacy = h.kind == QLatin1String("PH");
    for (const RequestLine& l : lines) {
        QList<db::ProcArg> args{h.hospNum,
                                h.idNum,
                                h.patientType,
                                l.code,
                                l.amount,
                                l.quantity,
                                pharmacy ? l.dosage : QString(),
                                QStringLiteral(" "),
                                when,
                                h.kind,
                                h.doctor,
                                QStringLiteral(" "),
                                h.encoder,
                                l.remarks,
                                l.description,
                                ctx.station.gDepartmentCode,
                                pharmacy ? QStringLiteral("Y") : QStringLiteral("N"),
                                pharmacy ? l.flag.trimmed() : QStringLiteral("0")};
        if (h.numbered)
            args.append(number);
        c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AppendKidneyLogBook"), args);
        components::SaveAuditTrail_UserLogFile(
            ctx, QStringLiteral("HD"), h.encoder,
            (pharmacy ? QStringLiteral("Request Medicine :") : QStringLiteral("Request Supply :")) + l.code.trimmed());
    }
    tx.commit();
    return number;
}

} // namespace requests
