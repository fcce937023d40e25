#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The unit's patient list procedure over a small set of registrations.
class PatientListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        person("00001001", "DELA CRUZ", "JUAN", "SANTOS", "PWD-1");
        person("00001002", "DELGADO", "ana", "");
        person("00001003", "ADELA", "MARIA", "REYES");
        person("00002004", "DEL_TORO", "PEDRO", "LUNA");
        person("00002005", "SANTOS", "ROSA", "CRUZ");
        person("00002006", "REVOKED", "RITA", "R");
        person("00002007", "GONE", "GINA", "G");

        // In-patient, only the admission date known.
        inPatient("00001001", "260001", "2026-02-10 13:05:00", QVariant(), QVariant());
        registration("1", "00001001", "260001", QVariant());
        // Out-patient visit already billed.
        db.insert("PATIENT_DATA..tbOutPatient", {{"Hospnum", "00001002"},
                                                 {"Idnum", "5001B"},
                                                 {"AdmDate", "2026-02-20 00:15:00"},
                                                 {"BillingDate", "2026-02-28 12:00:00"},
                                                 {"OPDStatus", "H"}});
        registration("2", "00001002", "5001B", "H");
        inPatient("00001003", "260002", "2026-02-11 09:00:00", "2026-03-01 16:45:00", QVariant());
        registration("3", "00001003", "260002", QVariant());
        inPatient("00002004", "260003", "2026-02-12 10:00:00", QVariant(), QVariant());
        registration("4", "00002004", "260003", QVariant());
        inPatient("00002005", "260004", "2026-02-13 11:00:00", QVariant(), QVariant());
        registration("5", "00002005", "260004", QVariant());
        // Revoked while still open, and a discharged registration: never listed.
        inPatient("00002006", "260005", "2026-02-14 11:00:00", QVariant(), QVariant());
        registration("6", "00002006", "260005", "R");
        inPatient("00002007", "260006", "2026-02-15 11:00:00", QVariant(), QVariant());
        db.insert("HEMODIALYSIS..tbHemoMaster",
                  {{"HemoNum", "7"}, {"Hospnum", "00002007"}, {"IDnum", "260006"}, {"Dcrdate", "2026-02-20 10:00:00"}});
    }

    void person(const QString& hospNum, const QString& last, const QString& first, const QString& middle,
                const QVariant& pwdId = QVariant())
    {
        db.insert(
            "PATIENT_DATA..tbMaster",
            {{"HospNum", hospNum}, {"LastName", last}, {"FirstName", first}, {"MiddleName", middle}, {"PWDID", pwdId}});
    }
    void inPatient(const QString& hospNum, const QString& idNum, const QVariant& admDate, const QVariant& billingDate,
                   const QVariant& dcrDate)
    {
        db.insert("PATIENT_DATA..tbPatient", {{"HospNum", hospNum},
                                              {"Idnum", idNum},
                                              {"AdmDate", admDate},
                                              {"BillingDate", billingDate},
                                              {"DcrDate", dcrDate}});
    }
    void registration(const QString& hemoNum, const QString& hospNum, const QString& idNum, const QVariant& status)
    {
        db.insert("HEMODIALYSIS..tbHemoMaster",
                  {{"HemoNum", hemoNum}, {"Hospnum", hospNum}, {"IDnum", idNum}, {"OPDStatus", status}});
    }

    db::Recordset list(const QVariant& lastName, const QVariant& hospNum = QString(), const QVariant& idNum = QString())
    {
        return db.conn().callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {lastName, hospNum, idNum});
    }
    static QStringList admissions(const db::Recordset& rs)
    {
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i)
            out.append(rs.at(i, "Admission #").toString());
        out.sort();
        return out;
    }
    static int rowOf(const db::Recordset& rs, const QString& idNum)
    {
        for (int i = 0; i < rs.recordCount(); ++i)
            if (rs.at(i, "Admission #").toString() == idNum)
                return i;
        return -1;
    }

    test::TestDatabase db;
};

TEST_F(PatientListTest, ListsOpenRegistrationsWithTheColumnsTheListReads)
{
    const db::Recordset rs = list(QString());
    EXPECT_EQ(rs.fields(), (QStringList{"Hospital #", "Admission #", "Patient Name", "admission date",
                                        "Discharged Date", "Billing Date", "Patient Type", "Status", "pwdid"}));
    // The revoked (260005) and the discharged (260006) registrations are left out.
    EXPECT_EQ(admissions(rs), (QStringList{"260001", "260002", "260003", "260004", "5001B"}));
    // Null values of the filters mean no filter, as empty ones do.
    EXPECT_EQ(admissions(list(QVariant(), QVariant(), QVariant())), admissions(rs));
}

TEST_F(PatientListTest, RowCarriesNameTypeAndDatesAsText)
{
    const db::Recordset rs = list(QString());
    const int in = rowOf(rs, "260001");
    ASSERT_GE(in, 0);
    EXPECT_EQ(rs.at(in, "Hospital #").toString(), "00001001");
    EXPECT_EQ(rs.at(in, "Patient Name").toString(), "DELA CRUZ, JUAN S.");
    EXPECT_EQ(rs.at(in, "Patient Type").toString(), "I");
    EXPECT_EQ(rs.at(in, "admission date").toString(), "02/10/2026 01:05 PM");
    EXPECT_TRUE(rs.at(in, "Discharged Date").isNull());
    EXPECT_TRUE(rs.at(in, "Billing Date").isNull());
    EXPECT_EQ(rs.at(in, "pwdid").toString(), "PWD-1");
    EXPECT_TRUE(rs.at(in, "Status").isNull());

    const int out = rowOf(rs, "5001B");
    ASSERT_GE(out, 0);
    EXPECT_EQ(rs.at(out, "Patient Name").toString(), "DELGADO, ana"); // no middle name, no initial
    EXPECT_EQ(rs.at(out, "Patient Type").toString(), "O");
    EXPECT_EQ(rs.at(out, "admission date").toString(), "02/20/2026 12:15 AM");
    EXPECT_EQ(rs.at(out, "Billing Date").toString(), "02/28/2026 12:00 PM");
    EXPECT_EQ(rs.at(out, "Status").toString(), "H");
    EXPECT_TRUE(rs.at(out, "pwdid").isNull());

    EXPECT_EQ(rs.at(rowOf(rs, "260002"), "Billing Date").toString(), "03/01/2026 04:45 PM");
}

TEST_F(PatientListTest, FiltersByPrefixWithoutRegardToCaseAndTakeWildcardsLiterally)
{
    struct Case {
        const char* lastName;
        const char* hospNum;
        const char* idNum;
        QStringList expected;
    };
    const QList<Case> cases{
        {"DEL", "", "", {"260001", "260003", "5001B"}}, // ADELA does not start with DEL
        {"del", "", "", {"260001", "260003", "5001B"}},
        {" dela ", "", "", {"260001"}},
        {"DE_A", "", "", {}},         // _ is no wildcard
        {"DEL_", "", "", {"260003"}}, // ... but matches itself
        {"%CRUZ", "", "", {}},        // % is no wildcard
        {"%", "", "", {}},
        {"", "00001", "", {"260001", "260002", "5001B"}},
        {"", "00002005", "", {"260004"}},
        {"", "", "5", {"5001B"}},
        {"", "", "5001b", {"5001B"}},
        {"", "", "26000", {"260001", "260002", "260003", "260004"}},
        {"DEL", "00001", "2600", {"260001"}},
        {"SANTOS", "", "", {"260004"}}, // a middle name is not a last name
        {"' OR 1=1 --", "", "", {}},
        {"", "", "\\", {}},
        {"REVOKED", "", "", {}},
        {"GONE", "", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admissions(list(c.lastName, c.hospNum, c.idNum)), c.expected)
            << "filters '" << c.lastName << "', '" << c.hospNum << "', '" << c.idNum << "'";
}

TEST_F(PatientListTest, RevokedAdmissionAndMissingMasterRow)
{
    // A registration whose admission was revoked is not a current patient.
    db.insert("PATIENT_DATA..tbPatient", {{"HospNum", "00001001"}, {"Idnum", "260010"}, {"Recordstatus", "R"}});
    registration("10", "00001001", "260010", QVariant());
    // A registration without a patient master row is still listed, with an empty name.
    registration("11", "09999999", "260011", QVariant());
    const db::Recordset rs = list(QString());
    EXPECT_EQ(rowOf(rs, "260010"), -1);
    const int orphan = rowOf(rs, "260011");
    ASSERT_GE(orphan, 0);
    EXPECT_EQ(rs.at(orphan, "Patient Name").toString(), "");
    EXPECT_TRUE(rs.at(orphan, "admission date").isNull());
    EXPECT_EQ(rs.at(orphan, "Patient Type").toString(), "I");
}

// The list must stay fast over a hospital-size master: it is driven by the open
// registrations and reaches every other table through a unique index.
TEST_F(PatientListTest, PlanReadsOnlyOpenRegistrationsAndIndexedLookups)
{
    QFile f(":/database/procedures/HEMODIALYSIS/spHemo_LoadPatientList.sql");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(f.readAll());
    for (const QStringList& filters : {QStringList{"", "", ""}, QStringList{"DEL", "0000", "26"}}) {
        const db::Recordset plan =
            db.conn().query("EXPLAIN QUERY PLAN " + script, {filters[0], filters[1], filters[2]});
        QStringList steps;
        for (int i = 0; i < plan.recordCount(); ++i)
            steps.append(plan.at(i, "detail").toString());
        const QString text = steps.join('\n');
        EXPECT_TRUE(text.contains("SEARCH h USING INDEX ix_tbHemoMaster_Dcrdate")) << text.toStdString();
        EXPECT_TRUE(text.contains("SEARCH m USING INDEX ux_tbMaster_HospNum")) << text.toStdString();
        EXPECT_TRUE(text.contains("SEARCH p USING INDEX ux_tbPatient_IdNum")) << text.toStdString();
        EXPECT_TRUE(text.contains("SEARCH o USING INDEX ux_tbOutPatient_IdNum")) << text.toStdString();
        EXPECT_FALSE(text.contains("SCAN m")) << text.toStdString();
        EXPECT_FALSE(text.contains("SCAN h")) << text.toStdString();
    }
}

} // namespace
