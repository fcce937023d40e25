#pragma once

// The patient record loader (PatientCore.PatientLoader): the particulars of one
// admission or out-patient visit as the return windows show them. One instance
// serves the run (PatientLoader::instance, kept in ctx.gPatientLoader).

#include <QString>

namespace core {
class AppContext;
}

namespace components {

class PatientLoader {
public:
    explicit PatientLoader(core::AppContext& ctx) : ctx_(ctx) {}
    static PatientLoader& instance(core::AppContext& ctx);

    // True when the admission (in-patient) or visit (out-patient) exists; the
    // texts below then describe it. False empties them.
    bool LoadInfo(const QString& admissionNumber);

    QString AdmissionNumber;
    QString HospitalNumber;
    QString PatientName; // "LAST, FIRST MIDDLE"
    QString Doctor;      // the attending doctor's first, middle and last name
    QString RoomNumber;  // the room's code, "OPD" for a visit
    QString Room;        // the room's name, "OUT-PATIENT" for a visit
    QString StationID;   // the room's nursing station; the unit's own for a visit
    QString Station;
    QString Age;
    QString Sex; // "MALE", "FEMALE", or the master's code as stored

private:
    void clear();
    core::AppContext& ctx_;
};

} // namespace components
