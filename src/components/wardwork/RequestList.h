#pragma once

#include "db/Recordset.h"

#include <QString>
#include <memory>

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// The ward-work request component: a patient's requests of the ward log book
// (STATION..tbNurseLogBook) by their state. Works on the open connection it is
// handed; every value is bound.
class RequestList {
public:
    // The one instance of the run, created on first use (ctx.gRequestList).
    static RequestList& instance(core::AppContext& ctx);

    // The ten named fields of each list, in column order.
    static const QStringList& fieldNames();

    // Kind "1" processed (not yet resulted), "2" pending (neither processed nor
    // cancelled), "3" with results, rows in request order; kind "4" the recorded
    // sets of vital signs, oldest first ("DATE / TIME", "BLOOD PRESSURE",
    // "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Encoder"). Any other kind
    // gives an empty recordset with the ten fields.
    db::Recordset GetRequests(db::Connection& connection, const QString& admission, const QString& kind) const;
};

} // namespace components
