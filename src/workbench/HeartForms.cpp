#include "workbench/HeartForms.h"

#include "core/DateText.h"

namespace workbench {

std::optional<HeartForm> HeartFormFor(const QString& letter, const HeartBanner& b)
{
    const QString hospital = b.hospitalAddress.trimmed();
    if (letter == QLatin1String("A"))
        return HeartForm{QStringLiteral("sp_Nurse_Get_2dechoResults"),
                         {b.transaction, b.cardiologist, b.patient, b.age, b.sex, b.status, b.room, b.patientAddress},
                         QStringLiteral("\\Reports\\2decho1.RPT"),
                         QStringLiteral("View 2decho Result"),
                         {hospital, b.transaction, b.employeeName, b.patient, b.age, b.sex, b.status, b.room, b.doctor2,
                          b.cardiologist, b.patientAddress, b.hospitalNumber}};
    if (letter == QLatin1String("B"))
        return HeartForm{QStringLiteral("sp_Nurse_GetVenousDuplexResult"),
                         {b.transaction},
                         QStringLiteral("\\Reports\\rptVenousLower.RPT"),
                         QStringLiteral("View Venous Duplex Lower Result"),
                         {b.transaction, hospital, b.employeeName, b.patient, b.age, b.sex, QString(), b.doctor2,
                          b.room, b.cardiologist, b.patientAddress}};
    if (letter == QLatin1String("C"))
        return HeartForm{QStringLiteral("sp_Nurse_GetCerebroResult"),
                         {b.transaction},
                         QStringLiteral("\\Reports\\rptcerebro.RPT"),
                         QStringLiteral("View Cerebro Result"),
                         {hospital, b.transaction, b.employeeName, b.patient, b.age, b.sex, QString(), b.doctor2,
                          b.room, b.cardiologist, b.patientAddress, b.hospitalNumber}};
    if (letter == QLatin1String("D"))
        return HeartForm{QStringLiteral("sp_Nurse_GetECGResult"),
                         {b.transaction},
                         QStringLiteral("\\Reports\\rptECG.RPT"),
                         QStringLiteral("View ECG Result"),
                         {hospital, b.transaction, b.employeeName, b.hospitalNumber, b.patient, b.age, b.sex, b.room,
                          QString(), b.cardiologist, b.patientAddress}};
    return std::nullopt;
}

QString HeartDoctorLabel(const QString& firstName, const QString& lastName)
{
    return QStringLiteral("DR. ") + firstName + QLatin1Char(' ') + lastName;
}

namespace {

// A field of the search result with one blank appended (a Null is one blank).
QString starred(const db::Recordset& rs, const char* name)
{
    return rs.text(QString::fromLatin1(name)) + QLatin1Char(' ');
}

} // namespace

QVariantList EcgReportValues(const db::Recordset& s, const HeartReportRow& r)
{
    return {starred(s, "rhythm"),
            starred(s, "atrial"),
            starred(s, "ventric"),
            starred(s, "pwave"),
            starred(s, "pr_inter"),
            starred(s, "qrs"),
            starred(s, "st_seg"),
            starred(s, "twave"),
            starred(s, "qt_inter"),
            starred(s, "interpret"),
            r.patient,
            r.admission,
            r.age,
            core::dateValue(r.resultDate),
            starred(s, "ExamTime"),
            r.room,
            r.attending,
            r.cardiologist,
            starred(s, "ResidentID"),
            starred(s, "bp"),
            starred(s, "WT")};
}

QVariantList PulmoReportValues(const db::Recordset& s, const HeartReportRow& r)
{
    // The third value, the row's pulmonary reference, has no column of its own: it goes empty.
    return {r.patient,
            r.age,
            QString(),
            r.room,
            r.sex,
            r.attending,
            starred(s, "Transtime"),
            starred(s, "Height"),
            core::dateValue(r.resultDate),
            starred(s, "result"),
            r.cardiologist,
            r.admission};
}

} // namespace workbench
