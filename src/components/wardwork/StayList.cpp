#include "components/wardwork/StayList.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

StayList& StayList::instance(core::AppContext& ctx)
{
    if (!ctx.gStayList)
        ctx.gStayList = std::make_shared<StayList>();
    return *ctx.gStayList;
}

db::Recordset StayList::GetConfinementPeriod(db::Connection& connection, const QString& hospitalNumber,
                                             const QDateTime& admissionDate) const
{
    // Without a date every confinement is listed (two forms: no untyped Null
    // goes to the server).
    const bool upTo = admissionDate.isValid();
    const QString until = upTo ? QStringLiteral(" AND AdmDate <= ?") : QString();
    QVariantList params{hospitalNumber};
    if (upTo)
        params << admissionDate;
    params << hospitalNumber;
    if (upTo)
        params << admissionDate;
    return connection.query(
        QStringLiteral("SELECT c.Idnum AS [Admision No.], c.AdmDate AS [Admision Date/Time], "
                       "c.DcrDate AS [Discharged Date/Time], c.Room AS [Room] FROM ("
                       "SELECT Idnum, AdmDate, DcrDate, Roomid AS Room FROM PATIENT_DATA..tbPatient "
                       "WHERE HospNum = ? AND COALESCE(Recordstatus, '') <> 'R'") +
            until +
            QStringLiteral(" UNION ALL "
                           "SELECT Idnum, AdmDate, DcrDate, 'OPD' AS Room FROM "
                           "PATIENT_DATA..tbOutPatient WHERE Hospnum = ?") +
            until + QStringLiteral(") c ORDER BY c.AdmDate DESC"),
        params);
}

} // namespace components
