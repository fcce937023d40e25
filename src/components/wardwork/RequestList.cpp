#include "components/wardwork/RequestList.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

RequestList& RequestList::instance(core::AppContext& ctx)
{
    if (!ctx.gRequestList)
        ctx.gRequestList = std::make_shared<RequestList>();
    return *ctx.gRequestList;
}

const QStringList& RequestList::fieldNames()
{
    static const QStringList names = {
        QStringLiteral("ITEM DESCRIPTION"),  QStringLiteral("QTY"),          QStringLiteral("DEPT"),
        QStringLiteral("REQUEST DATE/TIME"), QStringLiteral("Code"),         QStringLiteral("REQUESTED BY"),
        QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"), QStringLiteral("RESULT DATE/TIME"),
        QStringLiteral("RESULT BY")};
    return names;
}

db::Recordset RequestList::GetRequests(db::Connection& connection, const QString& admission, const QString& kind) const
{
    // A pending row has a blank record status; "R" is a cancelled one.
    QString state;
    if (kind == QStringLiteral("1"))
        state = QStringLiteral("COALESCE(RecordStatus, '') <> 'R' AND ProcessDate IS NOT NULL AND ResultDate IS NULL");
    else if (kind == QStringLiteral("2"))
        state =
            QStringLiteral("(RecordStatus = '' OR RecordStatus = ' ') AND ProcessDate IS NULL AND ResultDate IS NULL");
    else if (kind == QStringLiteral("3"))
        state = QStringLiteral("COALESCE(RecordStatus, '') <> 'R' AND ResultDate IS NOT NULL");
    else if (kind == QStringLiteral("4"))
        return connection.query(
            QStringLiteral("SELECT VitalDate AS [DATE / TIME], BloodPressure AS [BLOOD PRESSURE], "
                           "Temperature AS [Temperature], RespiratoryRate AS [RESPIRATORY RATE], "
                           "PulseRate AS [PULSE RATE], Encoder AS [Encoder] FROM STATION..tbNurseVitalSigns "
                           "WHERE IdNum = ? ORDER BY VitalDate, BloodPressure"),
            {admission});
    else
        return db::Recordset(fieldNames(), {});

    return connection.query(
        QStringLiteral("SELECT ItemName AS [ITEM DESCRIPTION], Quantity AS [QTY], RevenueID AS [DEPT], "
                       "Requestdate AS [REQUEST DATE/TIME], ItemID AS [Code], "
                       "RequestBy AS [REQUESTED BY], ProcessDate AS [PROCESS DATE/TIME], "
                       "ProcessBy AS [PROCESSED BY], ResultDate AS [RESULT DATE/TIME], "
                       "ResultBy AS [RESULT BY] FROM STATION..tbNurseLogBook WHERE idnum = ? AND ") +
            state + QStringLiteral(" ORDER BY Requestdate"),
        {admission});
}

} // namespace components
