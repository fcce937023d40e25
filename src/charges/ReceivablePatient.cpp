#include "charges/ReceivablePatient.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/PatientLookups.h"

namespace charges {

LateChargeCheck CheckOk_LateCharges(core::AppContext& ctx, const QString& idNum)
{
    const QString id = idNum.trimmed();
    QString sql;
    if (shared::IsNumericText(id))
        sql = QStringLiteral("SELECT Latecharges FROM PATIENT_DATA..tbPatient WHERE Idnum = ?");
    else if (id.endsWith(u'B', Qt::CaseInsensitive) && id.size() > 1)
        sql = QStringLiteral("SELECT Latecharges FROM PATIENT_DATA..tbOutPatient WHERE Idnum = ?");
    else
        return LateChargeCheck::NotAnAdmission;
    const db::Recordset rs = ctx.db().query(sql, {id});
    if (rs.isEmpty())
        return LateChargeCheck::NotFound;
    const QVariant flag = rs.value(QStringLiteral("Latecharges"));
    return !flag.isNull() && flag.toString().trimmed() != u"0" && !flag.toString().trimmed().isEmpty()
               ? LateChargeCheck::Open
               : LateChargeCheck::Closed;
}

std::optional<ReceivablePatient> LoadReceivablePatient(core::AppContext& ctx, const QString& idNum, bool outpatient)
{
    const db::Recordset rs = ctx.db().callProcedure(QStringLiteral("RADIOLOGY"),
                                                    outpatient ? QStringLiteral("spGlobal_RegisteredOPD")
                                                               : QStringLiteral("spGlobal_ConfinedPatients"),
                                                    {QStringLiteral("0"), QStringLiteral("1"), idNum});
    if (rs.isEmpty())
        return std::nullopt;
    return ReceivablePatient{rs.text(QStringLiteral("LastName")) + u',' + rs.text(QStringLiteral("FirstName")) + u' ' +
                                 rs.text(QStringLiteral("MiddleName")),
                             rs.text(QStringLiteral("IdNum")), rs.text(QStringLiteral("HospNum"))};
}

} // namespace charges
