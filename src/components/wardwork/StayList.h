#pragma once

#include "db/Recordset.h"

#include <QDateTime>
#include <QString>

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// The ward-work stay component: a patient's confinements, the admissions
// (PATIENT_DATA..tbPatient) and outpatient visits (tbOutPatient).
class StayList {
public:
    // The one instance of the run, created on first use (ctx.gStayList).
    static StayList& instance(core::AppContext& ctx);

    // One row per confinement of the hospital number admitted up to the
    // admission date (every one when the date is not set), newest first:
    // "Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room"
    // ("OPD" for a visit).
    db::Recordset GetConfinementPeriod(db::Connection& connection, const QString& hospitalNumber,
                                       const QDateTime& admissionDate) const;
};

} // namespace components
