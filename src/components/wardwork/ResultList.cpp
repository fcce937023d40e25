#include "components/wardwork/ResultList.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

ResultList& ResultList::instance(core::AppContext& ctx)
{
    if (!ctx.gResultList)
        ctx.gResultList = std::make_shared<ResultList>();
    return *ctx.gResultList;
}

db::Recordset ResultList::GetResults(db::Connection& connection, const QString& admission, const QString& kind) const
{
    if (kind != QStringLiteral("4"))
        return db::Recordset({QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("LabExamID"),
                              QStringLiteral("LabExam"), QStringLiteral("SectionName"), QStringLiteral("Reference"),
                              QStringLiteral("Result"), QStringLiteral("Unit"), QStringLiteral("NormalValues")},
                             {});
    return connection.query(
        QStringLiteral(
            "SELECT RequestNum, ResultDate, LabExamID, LabExam, SectionName, Reference, Result, Unit, "
            "NormalValues FROM STATION..tbNurseLabResult "
            "WHERE IdNum = ? AND COALESCE(RecordStatus, '') <> 'R' ORDER BY ResultDate, RequestNum, LabExamID"),
        {admission});
}

} // namespace components
