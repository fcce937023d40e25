#include "components/patientcore/PatientLoader.h"

#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"

namespace components {

PatientLoader& PatientLoader::instance(core::AppContext& ctx)
{
    if (!ctx.gPatientLoader)
        ctx.gPatientLoader = std::make_shared<PatientLoader>(ctx);
    return *ctx.gPatientLoader;
}

void PatientLoader::clear()
{
    for (QString* text : {&AdmissionNumber, &HospitalNumber, &PatientName, &Doctor, &RoomNumber, &Room, &StationID,
                          &Station, &Age, &Sex})
        text->clear();
}

namespace {

QString joinedName(const FinderPatient& p)
{
    QString given = p.FirstName.trimmed();
    if (!p.MiddleName.trimmed().isEmpty())
        given += u' ' + p.MiddleName.trimmed();
    const QString last = p.LastName.trimmed();
    if (last.isEmpty())
        return given;
    return given.isEmpty() ? last : last + QStringLiteral(", ") + given;
}

QString sexName(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    if (c == QStringLiteral("M"))
        return QStringLiteral("MALE");
    if (c == QStringLiteral("F"))
        return QStringLiteral("FEMALE");
    return code.trimmed();
}

QString ageText(const FinderAdmission& a)
{
    if (!a.Age.isNull() && !a.Age.toString().trimmed().isEmpty())
        return QString::number(a.Age.toDouble(), 'f', 0);
    const QDate born = a.Patient.BirthDate.toDate();
    const QDate at = a.AdmissionDate.isValid() ? a.AdmissionDate.date() : QDate();
    if (!born.isValid() || !at.isValid())
        return QString();
    int years = at.year() - born.year();
    if (at.month() < born.month() || (at.month() == born.month() && at.day() < born.day()))
        --years;
    return QString::number(years);
}

} // namespace

bool PatientLoader::LoadInfo(const QString& admissionNumber)
{
    // A finder of our own, so that the program's current admission stays as it is.
    FinderDialog finder;
    QString server;
    finder.InitConnection(server, &ctx_.db());
    clear();
    if (!finder.ValidateAdmission(admissionNumber))
        return false;
    const FinderAdmission& a = finder.Admission();
    AdmissionNumber = a.IDNumber;
    HospitalNumber = a.HospitalNumber;
    PatientName = joinedName(a.Patient);
    Doctor = a.AttendingDoctor1.completename;
    Age = ageText(a);
    Sex = sexName(a.Patient.Sex);
    if (!a.InPatient) {
        RoomNumber = QStringLiteral("OPD");
        Room = QStringLiteral("OUT-PATIENT");
        StationID = ctx_.station.gStationCode;
        Station = ctx_.station.gStationName;
        return true;
    }
    RoomNumber = a.Room.RoomID;
    const db::Recordset rs =
        ctx_.db().firstRows(QStringLiteral("SELECT r.Description AS Room, r.StationID AS StationID, s.Station AS "
                                           "Station FROM BUILD_FILE..tbcoroom r LEFT JOIN BUILD_FILE..tbCoStation s "
                                           "ON s.StationID = r.StationID WHERE r.roomid = ?"),
                            1, {RoomNumber});
    if (!rs.isEmpty()) {
        Room = rs.text(QStringLiteral("Room")).trimmed();
        StationID = rs.text(QStringLiteral("StationID")).trimmed();
        Station = rs.text(QStringLiteral("Station")).trimmed();
    }
    return true;
}

} // namespace components
