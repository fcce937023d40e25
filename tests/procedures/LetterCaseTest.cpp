#include "components/finder/FinderDialog.h"
#include "components/logon/ScrambleAccessCode.h"
#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Names and codes with letters beyond A-Z, as the hospital writes them.
class LetterCaseTest : public ::testing::Test {
protected:
    static QString scrambled(const QString& accessCode)
    {
        return components::ScrambleAccessCode("E", "KIDNEYSERVICE", accessCode, 0x5C, 256);
    }

    void employee(const QString& code, const QString& accessCode)
    {
        db.insert("PASSWORD..tbpasswordmaster",
                  {{"EmployeeID", code}, {"LastName", "PEÑA"}, {"AccessCode", scrambled(accessCode)}});
        db.insert("PASSWORD..tbPasswordMain", {{"EmployeeID", code.toLower()}, {"OriginalDepartment", "9"}});
    }
    db::Recordset signIn(const QString& typed, const QString& accessCode)
    {
        return db.conn().callProcedure("HEMODIALYSIS", "sp_Check_User_Department_Access",
                                       {typed, db::ProcArg::hidden(scrambled(accessCode)), "9"});
    }

    void patient(const QString& hospNum, const QString& last, const QString& middle, const QString& idNum)
    {
        db.insert("PATIENT_DATA..tbMaster",
                  {{"HospNum", hospNum}, {"LastName", last}, {"FirstName", "JUAN"}, {"MiddleName", middle}});
        db.insert("PATIENT_DATA..tbPatient", {{"HospNum", hospNum}, {"Idnum", idNum}, {"AdmDate", "2026-02-10"}});
        db.insert("HEMODIALYSIS..tbHemoMaster", {{"HemoNum", idNum}, {"Hospnum", hospNum}, {"IDnum", idNum}});
    }
    QStringList listed(const QString& lastName)
    {
        const db::Recordset rs =
            db.conn().callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {lastName, QString(), QString()});
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i)
            out.append(rs.at(i, "Patient Name").toString());
        return out;
    }

    test::TestDatabase db;
};

TEST_F(LetterCaseTest, EmployeeCodeSignsInInAnyLetterCase)
{
    employee("JOSÉ", "€uro’s");
    employee("NIÑO", "Šifra");
    const struct {
        const char* typed;
        const char* access;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"josé", "€uro’s", "JOSÉ"},  {"JoSÉ ", "€uro’s", "JOSÉ"},
        {"niño", "Šifra", "NIÑO"},   {"jose", "€uro’s", nullptr}, // another letter, not another case
        {"josé", "€URO’S", nullptr},                              // the access code compares exactly
        {"josé", "€uro's", nullptr},
    };
    for (const auto& c : cases) {
        const db::Recordset rs = signIn(QString::fromUtf8(c.typed), QString::fromUtf8(c.access));
        if (!c.stored) {
            EXPECT_TRUE(rs.isEmpty()) << c.typed << " / " << c.access;
            continue;
        }
        ASSERT_EQ(rs.recordCount(), 1) << c.typed << " / " << c.access;
        EXPECT_EQ(rs.at(0, "EmployeeID").toString(), QString::fromUtf8(c.stored));
    }
}

TEST_F(LetterCaseTest, PatientSearchFoldsEveryLetter)
{
    patient("00000001", "MUÑOZ", "ñiguez", "260001");
    patient("00000002", "Muñoz-Peña", "", "260002");
    patient("00000003", "MUNOZ", "", "260003");
    patient("00000004", "ÉCIJA", "", "260004");

    EXPECT_EQ(listed("muñoz"), (QStringList{"MUÑOZ, JUAN Ñ.", "Muñoz-Peña, JUAN"}));
    EXPECT_EQ(listed("MUÑ"), listed("muñ"));
    EXPECT_EQ(listed("munoz"), (QStringList{"MUNOZ, JUAN"}));
    EXPECT_EQ(listed("écija"), (QStringList{"ÉCIJA, JUAN"}));

    // The finder's queries run on the same connection and fold the same way.
    components::FinderDialog finder;
    QString server;
    ASSERT_TRUE(finder.InitConnection(server, &db.conn()));
    const db::Recordset rs = finder.PatientClass().ExecuteCommand(
        "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ? ORDER BY LastName", {"muñoz%"});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(0, 0).toString(), "00000001");
    EXPECT_EQ(rs.at(1, 0).toString(), "00000002");
}

} // namespace
