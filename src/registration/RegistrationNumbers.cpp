#include "registration/RegistrationNumbers.h"

#include "db/Connection.h"
#include "db/Recordset.h"

namespace registration {

bool isAllDigits(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar ch : t) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

qint64 GetNewHemoNum(db::Connection& c)
{
    // Compared as integers in C++: the servers' numeric tests accept texts
    // such as "1E3" that cannot be cast, and the cast of one such row would
    // stop every registration.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT HemoNum FROM HEMODIALYSIS..tbHemoMaster WHERE HemoNum IS NOT NULL"));
    qint64 highest = 0;
    for (const QVariantList& row : rs.rows()) {
        const QString t = row.value(0).toString().trimmed();
        if (!isAllDigits(t) || t.size() > 18)
            continue;
        highest = std::max(highest, t.toLongLong());
    }
    return highest + 1;
}

std::optional<qint64> GetNewOpdNumber(db::Connection& c)
{
    auto tx = c.transaction();
    const db::Recordset rs = c.query(QStringLiteral("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber"));
    if (rs.isEmpty())
        return std::nullopt;
    const qint64 value =
        db::drawNextNumber(c, QStringLiteral("PATIENT_DATA..tbAdmLastNumber"), QStringLiteral("opdID"));
    tx.commit();
    return value;
}

std::optional<QString> GetNewHospNum(db::Connection& c)
{
    const db::Recordset rs = c.callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_adm_GetNewHospNum"),
                                             {db::ProcArg::out(QStringLiteral("@HospNum"), QMetaType::QString, 8)});
    const QString number = rs.output(QStringLiteral("HospNum")).toString().trimmed();
    if (number.isEmpty() || number.size() > 8)
        return std::nullopt;
    return number;
}

} // namespace registration
