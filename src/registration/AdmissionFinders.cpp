#include "registration/AdmissionFinders.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/RegistrationNumbers.h"
#include "shared/PatientLookups.h"

namespace registration {

void FindTodaysOpdAdmission(core::AppContext& ctx, const QString& hospNum)
{
    const QDate today = shared::GetServerDate(ctx);
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("Select IDNum from Patient_Data..tbOutPatient where Hospnum = ? and dcrDate is null "
                       "and COALESCE(OPDStatus, '') <> 'R' and admdate >= ? and admdate < ? order by admdate desc"),
        1, {hospNum, QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(1), QTime(0, 0))});
    if (!rs.isEmpty()) {
        ctx.patient.gSelectedIdNum = rs.text(QStringLiteral("IDNum"));
        ctx.flow.gRegisterSelectedPatient = true;
        ctx.patient.gPatientType = QStringLiteral("O");
        return;
    }
    if (FindOpenInpatientAdmission(ctx, hospNum)) {
        ctx.patient.gPatientType = QStringLiteral("I");
        return;
    }
    ctx.patient.gSelectedIdNum = FindLatestAdmission(ctx, hospNum);
    ctx.flow.gRegisterSelectedPatient = false;
}

bool FindOpenInpatientAdmission(core::AppContext& ctx, const QString& hospNum)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("Select IDNum from Patient_Data..tbpatient where Hospnum = ? and dcrDate is null "
                       "order by admdate desc"),
        1, {hospNum});
    if (rs.isEmpty())
        return false;
    ctx.patient.gSelectedIdNum = rs.text(QStringLiteral("IDNum"));
    ctx.flow.gRegisterSelectedPatient = true;
    return true;
}

QString FindLatestAdmission(core::AppContext& ctx, const QString& hospNum)
{
    // The latest of each table, then the later of the two.
    const db::Recordset visit = ctx.db().firstRows(
        QStringLiteral("Select AdmDate, Idnum from Patient_data..tbOutPatient where Hospnum = ? order by AdmDate desc"),
        1, {hospNum});
    const db::Recordset admission = ctx.db().firstRows(
        QStringLiteral("Select AdmDate, Idnum from Patient_Data..tbPatient where Hospnum = ? order by AdmDate desc"), 1,
        {hospNum});
    const db::Recordset* latest = nullptr;
    if (!visit.isEmpty())
        latest = &visit;
    if (!admission.isEmpty() && (!latest || db::toDateTime(admission.value(QStringLiteral("AdmDate"))) >
                                                db::toDateTime(visit.value(QStringLiteral("AdmDate")))))
        latest = &admission;
    if (!latest)
        return QString();
    const QString idNum = latest->text(QStringLiteral("Idnum"));
    ctx.patient.gPatientType = isAllDigits(idNum) ? QStringLiteral("I") : QStringLiteral("O");
    return idNum;
}

} // namespace registration
