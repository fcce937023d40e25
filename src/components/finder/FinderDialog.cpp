#include "components/finder/FinderDialog.h"

#include "db/Error.h"

#include <optional>

namespace components {

namespace {

// PATIENT_DATA..tbMaster keeps the civil status as the position in this list.
QString civilStatusName(const QString& code)
{
    static const QStringList names = {QStringLiteral("Child"), QStringLiteral("Single"),    QStringLiteral("Married"),
                                      QStringLiteral("Widow"), QStringLiteral("Separated"), QStringLiteral("Divorced")};
    bool ok = false;
    const int i = code.trimmed().toInt(&ok);
    return ok && i >= 0 && i < names.size() ? names.at(i) : QString();
}

// Null and the zero date (1 January 1900 or before) mean "not set".
QDateTime optionalDate(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= QDate(1900, 1, 1))
        return {};
    return d;
}

QString field(const db::Recordset& rs, const QString& name)
{
    return rs.hasField(name) ? rs.text(name).trimmed() : QString();
}

QString joined(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

std::optional<FinderPatient> readPatient(db::Connection& c, const QString& hospitalNumber)
{
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, Sex, Age, CivilStatus, BirthDate, "
                       "bloodtype, HouseStreet, Barangay, ZipCode FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {hospitalNumber});
    if (rs.isEmpty())
        return std::nullopt;
    FinderPatient p;
    p.HospitalNumber = rs.text(QStringLiteral("HospNum")).trimmed();
    p.LastName = rs.text(QStringLiteral("LastName")).trimmed();
    p.FirstName = rs.text(QStringLiteral("FirstName")).trimmed();
    p.MiddleName = rs.text(QStringLiteral("MiddleName")).trimmed();
    p.Sex = rs.text(QStringLiteral("Sex")).trimmed();
    p.Age = rs.value(QStringLiteral("Age"));
    p.BirthDate = rs.value(QStringLiteral("BirthDate"));
    p.bloodtype = rs.text(QStringLiteral("bloodtype")).trimmed();
    p.Address.CompleteAddress = joined({rs.text(QStringLiteral("HouseStreet")), rs.text(QStringLiteral("Barangay")),
                                        rs.text(QStringLiteral("ZipCode"))},
                                       QStringLiteral(", "));
    p.Address.HouseStreet = rs.text(QStringLiteral("HouseStreet")).trimmed();
    p.Address.Barangay = rs.text(QStringLiteral("Barangay")).trimmed();
    const QString zip = rs.text(QStringLiteral("ZipCode")).trimmed();
    if (!zip.isEmpty()) {
        const db::Recordset town =
            c.query(QStringLiteral("SELECT Town, Province FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?"), {zip});
        if (!town.isEmpty()) {
            p.Address.Town = town.text(QStringLiteral("Town")).trimmed();
            p.Address.Province = town.text(QStringLiteral("Province")).trimmed();
        }
    }
    p.Account.AccountNumber = p.HospitalNumber;
    p.CivilStatus.CivilStatusID = rs.text(QStringLiteral("CivilStatus")).trimmed();
    if (!p.CivilStatus.CivilStatusID.isEmpty()) {
        const db::Recordset cs =
            c.query(QStringLiteral("SELECT CivilStatus FROM BUILD_FILE..tbCoCivilStatus WHERE CivilStatusid = ?"),
                    {p.CivilStatus.CivilStatusID});
        p.CivilStatus.Description = cs.isEmpty() ? civilStatusName(p.CivilStatus.CivilStatusID)
                                                 : cs.text(QStringLiteral("CivilStatus")).trimmed();
    }
    const db::Recordset more = c.query(
        QStringLiteral("SELECT m.Birthplace AS Birthplace, m.Nationalityid AS NationalityID, n.Nationality AS "
                       "Nationality, m.Religionid AS ReligionID, r.Religion AS Religion, m.SpouseName AS SpouseName, "
                       "m.FatherName AS FatherName, m.MotherName AS MotherName FROM PATIENT_DATA..tbMaster2 m "
                       "LEFT JOIN BUILD_FILE..tbCoNationality n ON n.NationalityID = m.Nationalityid "
                       "LEFT JOIN BUILD_FILE..tbCoReligion r ON r.ReligionID = m.Religionid WHERE m.Hospnum = ?"),
        {p.HospitalNumber});
    if (!more.isEmpty()) {
        p.BirthPlace = field(more, QStringLiteral("Birthplace"));
        p.Nationality = {field(more, QStringLiteral("NationalityID")), field(more, QStringLiteral("Nationality"))};
        p.Religion = {field(more, QStringLiteral("ReligionID")), field(more, QStringLiteral("Religion"))};
        p.Spouse.SpouseName = field(more, QStringLiteral("SpouseName"));
        p.Father.FatherName = field(more, QStringLiteral("FatherName"));
        p.Mother.MotherName = field(more, QStringLiteral("MotherName"));
    }
    const db::Recordset allergies =
        c.query(QStringLiteral("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5 "
                               "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
                {p.HospitalNumber});
    if (!allergies.isEmpty()) {
        FinderAllergy* allergy[5] = {&p.Allergy1, &p.Allergy2, &p.Allergy3, &p.Allergy4, &p.Allergy5};
        for (int i = 0; i < 5; ++i)
            allergy[i]->Code = field(allergies, QStringLiteral("AllergyID%1").arg(i + 1));
    }
    return p;
}

FinderDoctor readDoctor(db::Connection& c, const QString& doctorId)
{
    FinderDoctor d;
    d.DoctorID = doctorId;
    d.Code = doctorId;
    if (doctorId.isEmpty())
        return d;
    // The doctor file's name columns differ between sites: read what it has.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT * FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {doctorId});
    if (!rs.isEmpty()) {
        d.FirstName = field(rs, QStringLiteral("FirstName"));
        d.LastName = field(rs, QStringLiteral("LastName"));
        d.completename =
            joined({d.FirstName, field(rs, QStringLiteral("MiddleName")), d.LastName}, QStringLiteral(" "));
    }
    return d;
}

FinderHowAdmitted readHowAdmitted(db::Connection& c, const QString& code)
{
    FinderHowAdmitted h;
    h.HowAdmittedID = code;
    if (code.isEmpty())
        return h;
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Description FROM BUILD_FILE..tbCoHowAdmitted WHERE HowAdmittedID = ?"), {code});
    if (!rs.isEmpty())
        h.Description = rs.text(QStringLiteral("Description")).trimmed();
    return h;
}

// The unit's registration of the admission: its doctor and diagnosis.
void readHemoRegistration(db::Connection& c, FinderAdmission& a, QString& doctorId)
{
    const db::Recordset rs = c.query(QStringLiteral("SELECT DoctorID, Diagnosis FROM HEMODIALYSIS..tbHemoMaster "
                                                    "WHERE IDnum = ? ORDER BY AdmDate DESC"),
                                     {a.IDNumber});
    if (rs.isEmpty())
        return;
    if (doctorId.isEmpty())
        doctorId = rs.text(QStringLiteral("DoctorID")).trimmed();
    a.History.FinalDiagnosis = rs.text(QStringLiteral("Diagnosis")).trimmed();
}

std::optional<FinderAdmission> readAdmission(db::Connection& c, const QString& idNumber)
{
    FinderAdmission a;
    QString doctorId;
    QString doctor2Id;
    QString admittingId;
    db::Recordset rs = c.query(QStringLiteral("SELECT P.*, R.RoomClassID AS RoomClassID "
                                              "FROM PATIENT_DATA..tbPatient P "
                                              "LEFT JOIN BUILD_FILE..tbcoroom R ON R.roomid = P.Roomid "
                                              "WHERE P.Idnum = ?"),
                               {idNumber});
    if (!rs.isEmpty()) {
        a.InPatient = true;
        a.Room.RoomID = rs.text(QStringLiteral("Roomid")).trimmed();
        a.Room.text = a.Room.RoomID;
        a.Room.RoomClassID = rs.text(QStringLiteral("RoomClassID")).trimmed();
        doctorId = field(rs, QStringLiteral("AttendingDr1"));
        doctor2Id = field(rs, QStringLiteral("AttendingDr2"));
        admittingId = field(rs, QStringLiteral("AdmittingDr"));
        a.Age = rs.hasField(QStringLiteral("Age")) ? rs.value(QStringLiteral("Age")) : QVariant();
        a.History.AdmittingDiagnosis = field(rs, QStringLiteral("AdmittingDiagnosis"));
        a.History.ChiefComplaint = field(rs, QStringLiteral("ChiefComplaint"));
        a.History.AdmittingImpression = field(rs, QStringLiteral("AdmittingImpression"));
        a.HowAdmitted = readHowAdmitted(c, field(rs, QStringLiteral("HowAdmittedID")));
    } else {
        rs = c.query(QStringLiteral("SELECT Idnum, Hospnum AS HospNum, AccountNum, AdmDate, DcrDate, BillingDate, "
                                    "DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE Idnum = ?"),
                     {idNumber});
        if (rs.isEmpty())
            return std::nullopt;
        a.InPatient = false;
        a.Room.RoomID = QStringLiteral("OPD");
        a.Room.text = a.Room.RoomID;
        a.Room.RoomClassID = QStringLiteral("A");
        doctorId = rs.text(QStringLiteral("DoctorID1")).trimmed();
    }
    a.IDNumber = rs.text(QStringLiteral("Idnum")).trimmed();
    a.HospitalNumber = rs.text(QStringLiteral("HospNum")).trimmed();
    a.Account.AccountNumber = rs.text(QStringLiteral("AccountNum")).trimmed();
    a.AdmissionDate = optionalDate(rs.value(QStringLiteral("AdmDate")));
    a.dischargeDate = optionalDate(rs.value(QStringLiteral("DcrDate")));
    a.BillingDate = optionalDate(rs.value(QStringLiteral("BillingDate")));

    readHemoRegistration(c, a, doctorId);
    a.AttendingDoctor1 = readDoctor(c, doctorId);
    a.AttendingDoctor2 = readDoctor(c, doctor2Id);
    a.AdmittingDoctor = readDoctor(c, admittingId);
    if (!a.Account.AccountNumber.isEmpty() && a.Account.AccountNumber != a.HospitalNumber) {
        const db::Recordset co =
            c.query(QStringLiteral("SELECT Company FROM BUILD_FILE..tbCoCompany WHERE AccountNum = ?"),
                    {a.Account.AccountNumber});
        if (!co.isEmpty())
            a.Account.Company = co.text(QStringLiteral("Company")).trimmed();
    }
    if (a.InPatient) {
        const db::Recordset ok = c.query(
            QStringLiteral("SELECT Okeylab, Okeyxray, Okeyultra, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS "
                           "FROM PATIENT_DATA..tbpatient2 WHERE idnum = ?"),
            {a.IDNumber});
        if (!ok.isEmpty()) {
            // A Null clearance is no clearance.
            auto cleared = [&ok](const char* column) { return db::toBool(ok.value(QString::fromLatin1(column))); };
            a.Okeylab = cleared("Okeylab");
            a.Okeyxray = cleared("Okeyxray");
            a.Okeyultra = cleared("Okeyultra");
            a.OkeyPT = cleared("OkeyPT");
            a.OkeyCT = cleared("OkeyCT");
            a.OkeyRTS = cleared("OkeyRTS");
            a.OkeyAU = cleared("OkeyAU");
            a.OkeyNU = cleared("OkeyNU");
            a.OkeyHS = cleared("OkeyHS");
        }
    }
    if (auto p = readPatient(c, a.HospitalNumber))
        a.Patient = *p;
    else
        a.Patient.HospitalNumber = a.HospitalNumber;
    a.Patient.Account.AccountNumber = a.Account.AccountNumber;
    a.Patient.Account.Company = a.Account.Company;
    if (a.Age.isNull())
        a.Age = a.Patient.Age;
    return a;
}

} // namespace

// --- FinderPatient ---------------------------------------------------------

bool FinderPatient::LoadPatient(const QString& hospitalNumber)
{
    auto p = readPatient(owner_->requireConnection(QStringLiteral("read the patient")), hospitalNumber.trimmed());
    if (!p)
        return false;
    p->owner_ = owner_;
    p->visit_ = visit_;
    if (visit_ && !visit_->IDNumber.isEmpty()) {
        p->Account.AccountNumber = visit_->AccountNum;
        if (!p->Account.AccountNumber.isEmpty() && p->Account.AccountNumber != p->HospitalNumber) {
            const db::Recordset co = owner_->requireConnection(QStringLiteral("read the patient"))
                                         .query(QStringLiteral("SELECT Company FROM BUILD_FILE..tbCoCompany "
                                                               "WHERE AccountNum = ?"),
                                                {p->Account.AccountNumber});
            if (!co.isEmpty())
                p->Account.Company = co.text(QStringLiteral("Company")).trimmed();
        }
    }
    *this = *p;
    return true;
}

// --- FinderAdmission -------------------------------------------------------

bool FinderAdmission::Refresh()
{
    if (!owner_ || IDNumber.isEmpty())
        return false;
    auto a = readAdmission(owner_->requireConnection(QStringLiteral("read the admission")), IDNumber);
    if (!a)
        return false;
    a->owner_ = owner_;
    a->Patient.owner_ = owner_;
    *this = *a;
    return true;
}

// --- FinderOutPatient ------------------------------------------------------

bool FinderOutPatient::OpenOutPatient(const QString& idNumber, const QString& hospitalNumber)
{
    db::Connection& c = owner_->requireConnection(QStringLiteral("read the out-patient visit"));
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatient WHERE Idnum = ? AND Hospnum = ?"),
                {idNumber.trimmed(), hospitalNumber.trimmed()});
    if (rs.isEmpty())
        return false;
    IDNumber = rs.text(QStringLiteral("Idnum")).trimmed();
    HospitalNumber = rs.text(QStringLiteral("Hospnum")).trimmed();
    AdmissionDate = optionalDate(rs.value(QStringLiteral("AdmDate")));
    dischargeDate = optionalDate(rs.value(QStringLiteral("DcrDate")));
    BillingDate = optionalDate(rs.value(QStringLiteral("BillingDate")));
    AccountNum = field(rs, QStringLiteral("AccountNum"));
    doctor1 = readDoctor(c, field(rs, QStringLiteral("DoctorID1")));
    doctor2 = readDoctor(c, field(rs, QStringLiteral("DoctorID2")));
    doctor3 = readDoctor(c, field(rs, QStringLiteral("DoctorID3")));
    OPDHistory = {};
    const db::Recordset h =
        c.query(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatientHistory WHERE idnum = ?"), {IDNumber});
    if (!h.isEmpty()) {
        OPDHistory.ChiefComplaint = field(h, QStringLiteral("chiefcomplaints"));
        OPDHistory.HowAdmitted = readHowAdmitted(c, field(h, QStringLiteral("HowAdmittedID")));
        OPDHistory.BloodPressure = field(h, QStringLiteral("BloodPressure"));
        OPDHistory.Temperature = field(h, QStringLiteral("Temperature"));
        OPDHistory.Weight = field(h, QStringLiteral("Weight"));
    }
    if (!Patient.LoadPatient(HospitalNumber)) {
        const FinderPatient blank;
        Patient.HospitalNumber = HospitalNumber;
        Patient.LastName = Patient.FirstName = Patient.MiddleName = Patient.Sex = QString();
        Patient.Age = blank.Age;
        Patient.CivilStatus = blank.CivilStatus;
    }
    return true;
}

bool FinderOutPatient::Refresh()
{
    if (!owner_ || IDNumber.isEmpty())
        return false;
    const QString id = IDNumber;
    const QString hosp = HospitalNumber;
    return OpenOutPatient(id, hosp);
}

// --- FinderPatientClass ----------------------------------------------------

db::Recordset FinderPatientClass::ExecuteCommand(const QString& sql, const QVariantList& params) const
{
    return owner_->requireConnection(QStringLiteral("run the patient query")).query(sql, params);
}

db::Recordset FinderPatientClass::ExecuteCommand(const QString& database, const QString& name,
                                                 const QList<db::ProcArg>& args) const
{
    return owner_->requireConnection(QStringLiteral("run the patient query")).callProcedure(database, name, args);
}

// --- FinderDialog ----------------------------------------------------------

FinderDialog::FinderDialog()
{
    admission_.owner_ = this;
    admission_.Patient.owner_ = this;
    patientClass_.owner_ = this;
    patientClass_.clsOutPatient.owner_ = this;
    patientClass_.clsOutPatient.Patient.owner_ = this;
    patientClass_.clsOutPatient.Patient.visit_ = &patientClass_.clsOutPatient;
    patientMaster_.owner_ = this;
}

bool FinderDialog::InitConnection(QString& serverName, db::Connection* connection)
{
    Q_UNUSED(serverName);
    connection_ = connection;
    return connection_ != nullptr;
}

bool FinderDialog::ValidateAdmission(const QString& idNumber)
{
    const QString id = idNumber.trimmed();
    if (id.isEmpty())
        return false;
    auto a = readAdmission(requireConnection(QStringLiteral("find the admission")), id);
    if (!a)
        return false;
    a->owner_ = this;
    a->Patient.owner_ = this;
    admission_ = *a;
    return true;
}

bool FinderDialog::ValidatePatient(const QString& hospitalNumber)
{
    const QString hosp = hospitalNumber.trimmed();
    if (hosp.isEmpty())
        return false;
    return patientMaster_.LoadPatient(hosp);
}

bool FinderDialog::ValidateAdmission(const QString& first, const QString& second)
{
    return ValidateAdmission(first.trimmed().isEmpty() ? second : first);
}

db::Connection& FinderDialog::requireConnection(const QString& action) const
{
    if (!connection_)
        throw db::Error(action, QString(), QStringLiteral("the patient finder has no connection"));
    return *connection_;
}

} // namespace components
