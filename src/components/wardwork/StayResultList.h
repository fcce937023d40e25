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

// The ward-work stay-results component: the medications and radiology results
// of one confinement.
class StayResultList {
public:
    // The one instance of the run, created on first use (ctx.gStayResultList).
    static StayResultList& instance(core::AppContext& ctx);

    // Kind "1": the medicines requested for the admission (the unit's log book,
    // live pharmacy rows), oldest first: TransDate, "Drug Name", Dosage, Quantity.
    // Kinds "2" x-ray, "3" ultrasound, "4" CT scan: the released results of the
    // admission, oldest first: Examination, "Exam. Date", INTERPRETATION (rich-text
    // markup). Any other kind gives an empty recordset with the examination fields.
    db::Recordset GetConfinementResults(db::Connection& connection, const QString& admission,
                                        const QString& kind) const;
};

} // namespace components
