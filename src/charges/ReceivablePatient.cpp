#include "charges/ReceivablePatient.h"

#include "charges/frmARPatients.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/PatientLookups.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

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

std::optional<PickedAdmission> PickReceivableAdmission(core::AppContext& ctx, QWidget* parent, frmARPatients& p,
                                                       const QString& name, bool outpatient)
{
    p.SearchText = name;
    p.PatientType = outpatient ? QStringLiteral("O") : QStringLiteral("I");
    ui::runModal(ctx, p);
    // After Close nothing is checked: an earlier pick could call another
    // patient's account closed.
    if (!p.Valid)
        return std::nullopt;
    switch (CheckOk_LateCharges(ctx, p.IdNum)) {
    case LateChargeCheck::Closed:
        ctx.messages->information(parent, kLateChargesClosedText, QStringLiteral("Message"));
        return std::nullopt;
    case LateChargeCheck::NotFound:
        ctx.messages->show(parent, QStringLiteral("Admission not found: ") + p.IdNum, QString(), ui::Icon::None,
                           ui::Buttons::Ok);
        return std::nullopt;
    case LateChargeCheck::NotAnAdmission:
        return std::nullopt;
    case LateChargeCheck::Open:
        break;
    }
    PickedAdmission picked;
    picked.idNum = p.IdNum.trimmed();
    picked.patient = LoadReceivablePatient(ctx, picked.idNum, outpatient);
    return picked;
}

} // namespace charges
