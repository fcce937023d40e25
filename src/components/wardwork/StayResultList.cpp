#include "components/wardwork/StayResultList.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

StayResultList& StayResultList::instance(core::AppContext& ctx)
{
    if (!ctx.gStayResultList)
        ctx.gStayResultList = std::make_shared<StayResultList>();
    return *ctx.gStayResultList;
}

db::Recordset StayResultList::GetConfinementResults(db::Connection& connection, const QString& admission,
                                                    const QString& kind) const
{
    if (kind == QStringLiteral("1"))
        return connection.query(
            QStringLiteral("SELECT RequestDate AS [TransDate], ItemDescription AS [Drug Name], Dosage AS [Dosage], "
                           "Quantity AS [Quantity] FROM HEMODIALYSIS..tbHemodialysisLogbook "
                           "WHERE Idnum = ? AND RevenueID = 'PH' AND COALESCE(RecordStatus, '') <> 'R' "
                           "ORDER BY RequestDate, ItemDescription"),
            {admission});
    QString section;
    if (kind == QStringLiteral("2"))
        section = QStringLiteral("XR");
    else if (kind == QStringLiteral("3"))
        section = QStringLiteral("UL");
    else if (kind == QStringLiteral("4"))
        section = QStringLiteral("CT");
    else
        return db::Recordset(
            {QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("INTERPRETATION")}, {});
    return connection.query(QStringLiteral("SELECT ExamName AS [Examination], TransDate AS [Exam. Date], "
                                           "Interpretation AS [INTERPRETATION] FROM HEMODIALYSIS..tbKidneyRadioResult "
                                           "WHERE IdNum = ? AND SectionCode = ? AND COALESCE(RecordStatus, '') <> 'R' "
                                           "ORDER BY TransDate, ExamName"),
                            {admission, section});
}

} // namespace components
