#include "components/finder/FinderDialog.h"
#include "db/Error.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using components::FinderDialog;

namespace {

const QDateTime kAdmitted(QDate(2026, 2, 20), QTime(8, 15));

class FinderDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& db = tc.database;
        db.insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), QStringLiteral("H0001")},
                                                             {QStringLiteral("LastName"), QStringLiteral("DELA CRUZ")},
                                                             {QStringLiteral("FirstName"), QStringLiteral("JUAN")},
                                                             {QStringLiteral("MiddleName"), QStringLiteral("PEREZ")},
                                                             {QStringLiteral("Sex"), QStringLiteral("M")},
                                                             {QStringLiteral("Age"), 54},
                                                             {QStringLiteral("CivilStatus"), QStringLiteral("2")}});
        db.insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), QStringLiteral("H0002")},
                                                             {QStringLiteral("LastName"), QStringLiteral("O'NEIL")},
                                                             {QStringLiteral("FirstName"), QStringLiteral("ANA")},
                                                             {QStringLiteral("Sex"), QStringLiteral("F")},
                                                             {QStringLiteral("CivilStatus"), QStringLiteral("1")}});
        db.insert(QStringLiteral("BUILD_FILE..tbcoroom"), {{QStringLiteral("roomid"), QStringLiteral("301")},
                                                           {QStringLiteral("RoomClassID"), QStringLiteral("C")}});
        db.insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("Idnum"), QStringLiteral("123456")},
                                                              {QStringLiteral("HospNum"), QStringLiteral("H0001")},
                                                              {QStringLiteral("AccountNum"), QStringLiteral("H0001")},
                                                              {QStringLiteral("AdmDate"), kAdmitted},
                                                              {QStringLiteral("Roomid"), QStringLiteral("301")}});
        db.insert(QStringLiteral("PATIENT_DATA..tbOutPatient"),
                  {{QStringLiteral("Idnum"), QStringLiteral("1001B")},
                   {QStringLiteral("Hospnum"), QStringLiteral("H0002")},
                   {QStringLiteral("AccountNum"), QStringLiteral("VA")},
                   {QStringLiteral("AdmDate"), kAdmitted.addDays(3)},
                   {QStringLiteral("DcrDate"), kAdmitted.addDays(3).addSecs(4 * 3600)},
                   {QStringLiteral("DoctorID1"), QStringLiteral("D01")}});
        db.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"),
                  {{QStringLiteral("IDnum"), QStringLiteral("123456")},
                   {QStringLiteral("Hospnum"), QStringLiteral("H0001")},
                   {QStringLiteral("DoctorID"), QStringLiteral("D02")},
                   {QStringLiteral("Diagnosis"), QStringLiteral("CKD 5")}});
        db.insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), QStringLiteral("D02")}});
        QString server;
        ASSERT_TRUE(finder.InitConnection(server, &tc.conn()));
    }

    test::TestContext tc;
    FinderDialog finder;
};

TEST_F(FinderDialogTest, InitConnectionNeedsAConnection)
{
    FinderDialog other;
    QString server;
    EXPECT_FALSE(other.InitConnection(server, nullptr));
    EXPECT_THROW(other.ValidateAdmission(QStringLiteral("123456")), std::exception);
}

TEST_F(FinderDialogTest, ValidatesAnInPatientAdmission)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("123456")));
    const auto& a = finder.Admission();
    EXPECT_TRUE(a.InPatient);
    EXPECT_EQ(a.IDNumber, QStringLiteral("123456"));
    EXPECT_EQ(a.HospitalNumber, QStringLiteral("H0001"));
    EXPECT_EQ(a.Account, QStringLiteral("H0001"));
    EXPECT_EQ(a.AdmissionDate.date(), kAdmitted.date());
    EXPECT_EQ(a.AdmissionDate.time(), kAdmitted.time());
    EXPECT_FALSE(a.dischargeDate.isValid());
    EXPECT_FALSE(a.BillingDate.isValid());
    EXPECT_EQ(a.Room.RoomID, QStringLiteral("301"));
    EXPECT_EQ(a.Room.text, QStringLiteral("301"));
    EXPECT_EQ(a.Room.RoomClassID, QStringLiteral("C"));
    EXPECT_EQ(a.Patient.LastName, QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(a.Patient.FirstName, QStringLiteral("JUAN"));
    EXPECT_EQ(a.Patient.MiddleName, QStringLiteral("PEREZ"));
    EXPECT_EQ(a.Patient.Sex, QStringLiteral("M"));
    EXPECT_EQ(a.Patient.Age.toInt(), 54);
    EXPECT_EQ(a.Patient.CivilStatus.Description, QStringLiteral("Married"));
    EXPECT_EQ(a.AttendingDoctor1.DoctorID, QStringLiteral("D02")); // the unit's registration
    EXPECT_EQ(a.History.FinalDiagnosis, QStringLiteral("CKD 5"));
}

TEST_F(FinderDialogTest, ValidatesAnOutPatientVisitInEitherArgumentOrder)
{
    for (const auto& [first, second] :
         {std::pair{QString(), QStringLiteral("1001B")}, std::pair{QStringLiteral("1001B"), QString()}}) {
        ASSERT_TRUE(finder.ValidateAdmission(first, second));
        const auto& a = finder.Admission();
        EXPECT_FALSE(a.InPatient);
        EXPECT_EQ(a.IDNumber, QStringLiteral("1001B"));
        EXPECT_EQ(a.HospitalNumber, QStringLiteral("H0002"));
        EXPECT_EQ(a.Account, QStringLiteral("VA"));
        EXPECT_EQ(a.Room.RoomClassID, QStringLiteral("A"));
        EXPECT_EQ(a.Room.text, QStringLiteral("OPD"));
        EXPECT_TRUE(a.dischargeDate.isValid());
        EXPECT_EQ(a.AttendingDoctor1.DoctorID, QStringLiteral("D01"));
        EXPECT_EQ(a.Patient.LastName, QStringLiteral("O'NEIL"));
        EXPECT_EQ(a.Patient.CivilStatus.Description, QStringLiteral("Single"));
        EXPECT_TRUE(a.Patient.Age.isNull());
    }
}

TEST_F(FinderDialogTest, UnknownAdmissionLeavesTheCurrentOne)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("123456")));
    for (const QString& id : {QStringLiteral("999"), QString(), QStringLiteral("' OR '1'='1"), QStringLiteral("%")}) {
        EXPECT_FALSE(finder.ValidateAdmission(id)) << id.toStdString();
        EXPECT_FALSE(finder.ValidateAdmission(QString(), id)) << id.toStdString();
    }
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("123456"));
    EXPECT_EQ(finder.Admission().Patient.LastName, QStringLiteral("DELA CRUZ"));
}

TEST_F(FinderDialogTest, RefreshPicksUpANewBillingDate)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("123456")));
    EXPECT_FALSE(finder.Admission().BillingDate.isValid());

    const QDateTime billed(QDate(2026, 3, 1), QTime(17, 0));
    tc.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE Idnum = ?"),
                      {billed, QStringLiteral("123456")});
    EXPECT_FALSE(finder.Admission().BillingDate.isValid()); // held until refreshed
    ASSERT_TRUE(finder.Admission().Refresh());
    EXPECT_EQ(finder.Admission().BillingDate.date(), billed.date());
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("123456"));

    // The zero date reads as "not billed".
    tc.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE Idnum = ?"),
                      {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QStringLiteral("123456")});
    ASSERT_TRUE(finder.Admission().Refresh());
    EXPECT_FALSE(finder.Admission().BillingDate.isValid());
}

TEST_F(FinderDialogTest, OutPatientVisitAndPatientLoads)
{
    auto& op = finder.PatientClass().clsOutPatient;
    EXPECT_FALSE(op.OpenOutPatient(QStringLiteral("1001B"), QStringLiteral("H0001")));
    ASSERT_TRUE(op.OpenOutPatient(QStringLiteral("1001B"), QStringLiteral("H0002")));
    EXPECT_EQ(op.AdmissionDate.date(), kAdmitted.addDays(3).date());
    EXPECT_TRUE(op.dischargeDate.isValid());

    EXPECT_FALSE(op.Patient.LoadPatient(QStringLiteral("NOBODY")));
    ASSERT_TRUE(op.Patient.LoadPatient(QStringLiteral("H0002")));
    EXPECT_EQ(op.Patient.FirstName, QStringLiteral("ANA"));
    EXPECT_EQ(op.Patient.Sex, QStringLiteral("F"));
    EXPECT_EQ(op.Patient.CivilStatus.Description, QStringLiteral("Single"));
}

TEST_F(FinderDialogTest, ExecuteCommandBindsItsValues)
{
    const QString sql = QStringLiteral("SELECT HospNum, LastName FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ? "
                                       "ORDER BY HospNum");
    db::Recordset rs = finder.PatientClass().ExecuteCommand(sql, {QStringLiteral("O'%")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("HospNum")), QStringLiteral("H0002"));

    rs = finder.PatientClass().ExecuteCommand(sql, {QStringLiteral("' OR '1'='1")});
    EXPECT_TRUE(rs.isEmpty());
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
}

TEST_F(FinderDialogTest, ExecuteCommandRunsAProcedureCallOnTheEmbeddedBackend)
{
    // The embedded form of a patient-database procedure, as its script would do it.
    tc.conn().registerProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_ValidateLastName"),
                                [](db::EmbeddedConnection& c, const QList<db::ProcArg>& args) {
                                    return c.query(QStringLiteral("SELECT LastName FROM PATIENT_DATA..tbMaster "
                                                                  "WHERE LastName = ?"),
                                                   {args.value(0).value});
                                });
    const auto& patient = finder.PatientClass();
    db::Recordset rs = patient.ExecuteCommand(QStringLiteral("Patient_Data"), QStringLiteral("sp_Adm_ValidateLastName"),
                                              {QStringLiteral("O'NEIL")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("LastName")), QStringLiteral("O'NEIL"));

    rs = patient.ExecuteCommand(QStringLiteral("Patient_Data"), QStringLiteral("sp_Adm_ValidateLastName"),
                                {QStringLiteral("x' OR '1'='1")});
    EXPECT_TRUE(rs.isEmpty());
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());

    EXPECT_THROW(patient.ExecuteCommand(QStringLiteral("Patient_Data"), QStringLiteral("sp_NoSuchProcedure"), {}),
                 db::Error);
}

TEST_F(FinderDialogTest, ExecuteCommandSendsTheCallWithBoundValuesToSqlServer)
{
    test::FakeOdbc server;
    server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.startsWith(QStringLiteral("EXEC Patient_Data..sp_Adm_MasterPatientSearch")))
            return db::OdbcLink::Result{db::Recordset({"LastName", "HospNum"}, {{"DELA CRUZ", "H0001"}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    FinderDialog onServer;
    QString name;
    ASSERT_TRUE(onServer.InitConnection(name, &server.conn()));
    server.clear();

    const QList<db::ProcArg> values{QStringLiteral("DELA CRUZ'; --"),
                                    QStringLiteral("JUAN"),
                                    QString(),
                                    QStringLiteral("M"),
                                    QString(),
                                    QStringLiteral("1970.03"),
                                    0,
                                    0};
    const db::Recordset rs = onServer.PatientClass().ExecuteCommand(
        QStringLiteral("Patient_Data"), QStringLiteral("sp_Adm_MasterPatientSearch"), values);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("HospNum")), QStringLiteral("H0001"));

    const auto calls = server.sent();
    const auto call = std::find_if(calls.begin(), calls.end(), [](const test::FakeOdbc::Sent& s) {
        return s.text.startsWith(QStringLiteral("EXEC "));
    });
    ASSERT_NE(call, calls.end());
    EXPECT_EQ(call->text, QStringLiteral("EXEC Patient_Data..sp_Adm_MasterPatientSearch ?, ?, ?, ?, ?, ?, ?, ?"));
    QVariantList expected;
    for (const auto& v : values)
        expected.append(v.value);
    EXPECT_EQ(call->values, expected);
}

} // namespace

namespace {

// The members the clinical record reads, for an in-patient's admission and
// person record and for an outpatient's visit.
TEST(FinderClinicalMembers, InPatientAndOutpatient)
{
    test::TestContext tc(true);
    components::FinderDialog finder;
    QString server;
    finder.InitConnection(server, &tc.conn());

    ASSERT_TRUE(finder.ValidatePatient(QStringLiteral("10020031")));
    const components::FinderPatient& p = finder.PatientMaster();
    EXPECT_EQ(p.LastName, QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(p.BirthPlace, QStringLiteral("CABANATUAN CITY"));
    EXPECT_EQ(p.Nationality.Description, QStringLiteral("FILIPINO"));
    EXPECT_EQ(p.Religion.Description, QStringLiteral("ROMAN CATHOLIC"));
    EXPECT_EQ(p.Spouse.SpouseName, QStringLiteral("ROSARIO DELA CRUZ"));
    EXPECT_EQ(p.Father.FatherName, QStringLiteral("PEDRO DELA CRUZ"));
    EXPECT_EQ(p.Mother.MotherName, QStringLiteral("ELENA SANTOS"));
    EXPECT_FALSE(finder.ValidatePatient(QStringLiteral("99999999")));
    EXPECT_EQ(finder.PatientMaster().LastName, QStringLiteral("DELA CRUZ")); // kept on False

    tc.database.insert(QStringLiteral("PATIENT_DATA..tbMasterAllergies"),
                       {{"Hospnum", "10020045"}, {"AllergyID1", "A01"}, {"AllergyID3", "A07"}});
    ASSERT_TRUE(finder.ValidatePatient(QStringLiteral("10020045")));
    EXPECT_EQ(finder.PatientMaster().Allergy1.Code, QStringLiteral("A01"));
    EXPECT_EQ(finder.PatientMaster().Allergy2.Code, QString());
    EXPECT_EQ(finder.PatientMaster().Allergy3.Code, QStringLiteral("A07"));

    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260140")));
    const components::FinderAdmission& a = finder.Admission();
    EXPECT_EQ(a.AdmittingDoctor.completename, QStringLiteral("ERNESTO DIZON OCAMPO"));
    EXPECT_EQ(a.AttendingDoctor1.completename, QStringLiteral("ROMEO SANTOS VILLAREAL"));
    EXPECT_EQ(a.Room.text, QStringLiteral("W201"));
    EXPECT_EQ(a.Patient.Father.FatherName, QStringLiteral("PEDRO DELA CRUZ"));

    // The visit: admission number first, then the hospital number.
    components::FinderOutPatient& op = finder.PatientClass().clsOutPatient;
    EXPECT_FALSE(op.OpenOutPatient(QStringLiteral("10020333"), QStringLiteral("5001B")));
    ASSERT_TRUE(op.OpenOutPatient(QStringLiteral("5001B"), QStringLiteral("10020333")));
    ASSERT_TRUE(op.Patient.LoadPatient(QStringLiteral("10020333")));
    EXPECT_EQ(op.Patient.Mother.MotherName, QStringLiteral("LUZ SALVADOR"));
    EXPECT_EQ(op.Patient.BirthPlace, QStringLiteral("GAPAN CITY"));
    EXPECT_EQ(op.OPDHistory.ChiefComplaint, QStringLiteral("SCHEDULED MAINTENANCE HEMODIALYSIS"));
    EXPECT_FALSE(op.dischargeDate.isValid());
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260140")); // the visit leaves the admission
}

} // namespace
