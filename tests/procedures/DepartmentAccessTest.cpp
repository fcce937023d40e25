#include "components/logon/ScrambleAccessCode.h"
#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QString scrambled(const QString& accessCode)
{
    return components::ScrambleAccessCode("E", "KIDNEYSERVICE", accessCode, 0x5C, 256);
}

db::Recordset check(test::TestDatabase& db, const QVariant& user, const QVariant& code, const QVariant& department)
{
    return db.conn().callProcedure("HEMODIALYSIS", "sp_Check_User_Department_Access", {user, code, department});
}

class DepartmentAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        employee("JDOE", "DOE", "JOHN", "PAZ", "secret", "9");
        employee("ALLDEPT", "ALL", "ANNA", "", "pass", "00");
        employee("OTHER", "OTHERS", "OSCAR", "", "pass", "5");
        employee("EMPTY", "EMPTY", "EVA", "", "", "9");
        // An employee without a department row may act for no department.
        db.insert("PASSWORD..tbpasswordmaster", {{"EmployeeID", "NODEPT"}, {"AccessCode", scrambled("pass")}});
        // An employee whose access code was never set.
        db.insert("PASSWORD..tbpasswordmaster", {{"EmployeeID", "NOCODE"}});
        db.insert("PASSWORD..tbPasswordMain", {{"EmployeeID", "NOCODE"}, {"OriginalDepartment", "9"}});
    }
    void employee(const QString& code, const QString& last, const QString& first, const QString& middle,
                  const QString& accessCode, const QString& department)
    {
        db.insert("PASSWORD..tbpasswordmaster", {{"EmployeeID", code},
                                                 {"LastName", last},
                                                 {"FirstName", first},
                                                 {"MiddleName", middle},
                                                 {"AccessCode", scrambled(accessCode)}});
        db.insert("PASSWORD..tbPasswordMain",
                  {{"EmployeeID", code}, {"LastName", last}, {"FirstName", first}, {"OriginalDepartment", department}});
    }

    test::TestDatabase db;
};

TEST_F(DepartmentAccessTest, AcceptedEmployeeComesBackWithItsName)
{
    const db::Recordset rs = check(db, "JDOE", scrambled("secret"), "9");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.at(0, "LastName").toString(), "DOE");
    EXPECT_EQ(rs.at(0, "FirstName").toString(), "JOHN");
    EXPECT_EQ(rs.at(0, "MiddleName").toString(), "PAZ");
}

TEST_F(DepartmentAccessTest, AcceptsOnlyTheRightEmployeeCodeAndDepartment)
{
    struct Case {
        QVariant user;
        QVariant code;
        QVariant department;
        bool accepted;
    };
    const QList<Case> cases{
        {"JDOE", scrambled("secret"), "9", true},
        {"  jdoe ", scrambled("secret"), "9", true}, // code trimmed, any letter case
        {"JDOE", scrambled("wrong"), "9", false},
        {"JDOE", scrambled("SECRET"), "9", false}, // access codes keep their case
        {"JDOE", "secret", "9", false},            // the clear text is never accepted
        {"JDOE", QVariant(), "9", false},
        {"JDOE", scrambled("secret"), "5", false}, // other department
        {"OTHER", scrambled("pass"), "9", false},
        {"OTHER", scrambled("pass"), "5", true},
        {"ALLDEPT", scrambled("pass"), "9", true}, // '00' acts for every department
        {"ALLDEPT", scrambled("pass"), "5", true},
        {"NOBODY", scrambled("secret"), "9", false},
        {"NODEPT", scrambled("pass"), "9", false},
        {"NOCODE", scrambled(""), "9", false},
        {"EMPTY", scrambled(""), "9", true}, // an empty access code is a code too
        {"EMPTY", "", "9", false},
        {"", scrambled(""), "9", false},
        {QVariant(), QVariant(), QVariant(), false},
        {"JDOE' --", scrambled("secret"), "9", false},
        {"JDOE", "' OR '1'='1", "9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(db, c.user, c.code, c.department).recordCount(), c.accepted ? 1 : 0)
            << "user '" << c.user.toString().toStdString() << "' department '" << c.department.toString().toStdString()
            << "'";
}

// The demo data: its settings rows, its employees and their scrambled codes.
TEST(DemoData, LoadsAndItsEmployeesValidate)
{
    test::TestDatabase db(true);
    EXPECT_EQ(db.count("PATIENT_DATA..tbHospitalInfo"), 1);
    EXPECT_EQ(db.count("HEMODIALYSIS..tbKidneySettings"), 1);
    EXPECT_EQ(db.count("HEMODIALYSIS..tbHemo_settings"), 1);
    EXPECT_EQ(db.count("PATIENT_DATA..tbAdmLastNumber"), 1);
    EXPECT_EQ(db.scalar("SELECT RevenueID FROM HEMODIALYSIS..tbKidneySettings").toString(), "HD");
    EXPECT_EQ(db.scalar("SELECT ChargeslipSuffix FROM HEMODIALYSIS..tbKidneySettings").toString(), "K");

    EXPECT_EQ(check(db, "DEMO", scrambled("demo"), "9").recordCount(), 1);
    EXPECT_EQ(check(db, "nurse", scrambled("nurse"), "9").recordCount(), 1);
    EXPECT_EQ(check(db, "DEMO", scrambled("nurse"), "9").recordCount(), 0);
    EXPECT_EQ(check(db, "NURSE", scrambled("NURSE"), "9").recordCount(), 0);
    // Stored scrambled, never as typed.
    EXPECT_EQ(
        db.scalar("SELECT COUNT(*) FROM PASSWORD..tbpasswordmaster WHERE AccessCode IN ('demo', 'nurse')").toInt(), 0);

    // DEMO holds every right, NURSE only nurse activity and charge posting.
    const db::Recordset rights =
        db.conn().query("SELECT * FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = ?", {QStringLiteral("NURSE")});
    ASSERT_EQ(rights.recordCount(), 1);
    for (int i = 0; i < rights.fieldCount(); ++i) {
        const QString name = rights.fields().at(i);
        if (name.compare("EmpID", Qt::CaseInsensitive) == 0)
            continue;
        const bool expected = name == "isNurseActivity" || name == "isPostCharge";
        EXPECT_EQ(db::toBool(rights.at(0, i)), expected) << name.toStdString();
    }
    const db::Recordset all =
        db.conn().query("SELECT * FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = ?", {QStringLiteral("DEMO")});
    ASSERT_EQ(all.recordCount(), 1);
    for (int i = 1; i < all.fieldCount(); ++i)
        EXPECT_TRUE(db::toBool(all.at(0, i))) << all.fields().at(i).toStdString();
}

TEST(DemoData, PatientListShowsTheCurrentPatientsOnly)
{
    test::TestDatabase db(true);
    const db::Recordset rs = db.conn().callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {"", "", ""});
    EXPECT_GE(rs.recordCount(), 15);
    int inPatients = 0;
    int outPatients = 0;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString id = rs.at(i, "Admission #").toString();
        EXPECT_NE(id, "5009B"); // revoked
        EXPECT_NE(id, "5010B"); // discharged
        EXPECT_LE(rs.at(i, "Hospital #").toString().size(), 8);
        (rs.at(i, "Patient Type").toString() == "O" ? outPatients : inPatients) += 1;
    }
    EXPECT_GT(inPatients, 0);
    EXPECT_GT(outPatients, 0);
    EXPECT_EQ(rs.recordCount(),
              db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoMaster WHERE Dcrdate IS NULL").toInt());

    const db::Recordset notices = db.conn().callProcedure("HEMODIALYSIS", "spkidney_LoadDischargeNoticeCount");
    ASSERT_EQ(notices.recordCount(), 1);
    EXPECT_EQ(notices.at(0, "recCount").toInt(),
              db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE ClearDate IS NULL").toInt());
    EXPECT_GT(notices.at(0, "recCount").toInt(), 0);
}

TEST(DischargeNoticeCount, CountsNoticesNotYetCleared)
{
    test::TestDatabase db;
    auto count = [&] {
        return db.conn().callProcedure("HEMODIALYSIS", "spkidney_LoadDischargeNoticeCount").at(0, "recCount").toInt();
    };
    EXPECT_EQ(count(), 0);
    db.insert("HEMODIALYSIS..tbKidneyDischargeNotice", {{"IdNum", "260001"}, {"RecordStatus", "S"}});
    db.insert("HEMODIALYSIS..tbKidneyDischargeNotice", {{"IdNum", "260002"}, {"RecordStatus", "F"}});
    db.insert("HEMODIALYSIS..tbKidneyDischargeNotice",
              {{"IdNum", "260003"}, {"RecordStatus", "S"}, {"ClearDate", "2026-03-01 10:00:00"}});
    EXPECT_EQ(count(), 2);
}

} // namespace
