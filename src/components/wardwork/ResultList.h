#pragma once

#include "db/Recordset.h"

#include <QString>

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// The ward-work result component: the laboratory results of an admission
// (STATION..tbNurseLabResult), read on the connection it is handed.
class ResultList {
public:
    // The one instance of the run, created on first use (ctx.gResultList).
    static ResultList& instance(core::AppContext& ctx);

    // Kind "4": one row per laboratory result, oldest first: RequestNum,
    // ResultDate, LabExamID, LabExam, SectionName, Reference, Result, Unit,
    // NormalValues. Any other kind gives an empty recordset with these fields.
    db::Recordset GetResults(db::Connection& connection, const QString& admission, const QString& kind) const;
};

} // namespace components
