// The patient searches of the embedded procedures match the typed text as typed: its %, _
// and \ are plain letters, while the scripts' own patterns stay patterns.
#include "db/Connection.h"
#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TypedPatterns : public ::testing::Test {
protected:
    test::TestDatabase db{true};

    int rows(const char* database, const char* procedure, const QList<db::ProcArg>& args)
    {
        return db.conn().callProcedure(database, procedure, args).recordCount();
    }

    // The master patient search by last name, first name and birth date.
    int master(const QString& last, const QString& first = {}, const QString& born = {})
    {
        return rows("PATIENT_DATA", "sp_Adm_MasterPatientSearch", {last, first, "", "", "", born, "0", "0"});
    }

    QString plan(const QString& procedureFile, const QVariantList& args)
    {
        QFile f(":/database/procedures/" + procedureFile + ".sql");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << procedureFile.toStdString();
        const db::Recordset rs = db.conn().query("EXPLAIN QUERY PLAN " + QString::fromUtf8(f.readAll()), args);
        QStringList steps;
        for (int i = 0; i < rs.recordCount(); ++i)
            steps.append(rs.at(i, "detail").toString());
        return steps.join(QLatin1Char(10));
    }
};

TEST_F(TypedPatterns, TheMasterSearchTakesWildcardsAsLetters)
{
    // The demo master holds 31 patients, 9 of whose last names hold a Z.
    ASSERT_EQ(master(""), 31);
    ASSERT_EQ(db.scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE instr(UPPER(LastName), 'Z') > 0").toInt(),
              9);
    const struct {
        const char* last;
        const char* first;
        const char* born;
        int expected;
    } cases[] = {
        {"%Z", "", "", 0}, {"%", "", "", 0}, {"_", "", "", 0}, {"\\", "", "", 0},
        {"", "%", "", 0},  {"", "_", "", 0}, {"", "", "%", 0}, {"", "", "____", 0}, // a typed year of wildcards
    };
    for (const auto& c : cases)
        EXPECT_EQ(master(c.last, c.first, c.born), c.expected) << c.last << " / " << c.first << " / " << c.born;

    // The script's own pattern for a month without a year stays a pattern.
    const int march =
        db.scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE strftime('%m', BirthDate) = '03'").toInt();
    ASSERT_GT(march, 0);
    EXPECT_EQ(master("", "", ".03"), march);
    const QString year = db.scalar("SELECT substr(MIN(BirthDate), 1, 4) FROM PATIENT_DATA..tbMaster").toString();
    EXPECT_GT(master("", "", year), 0);
}

TEST_F(TypedPatterns, TheCashListAndTheWalkInSearchesTakeWildcardsAsLetters)
{
    ASSERT_EQ(rows("HEMODIALYSIS", "spKidney_HemoSearchCashList", {"DOM"}), 2);
    ASSERT_EQ(rows("PATIENT_DATA", "spGlobal_WalkIn", {"0", "AGU"}), 2);
    ASSERT_EQ(rows("PATIENT_DATA", "spGlobal_WalkIn", {"1", "W000000"}), 2);
    ASSERT_EQ(rows("PATIENT_DATA", "spGlobal_ListWalkIn", {"0", "agu"}), 2);
    for (const char* typed : {"%", "_", "%Z", "\\", "AGU%", "W%"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(rows("HEMODIALYSIS", "spKidney_HemoSearchCashList", {typed}), 0);
        EXPECT_EQ(rows("PATIENT_DATA", "spGlobal_WalkIn", {"0", typed}), 0);
        EXPECT_EQ(rows("PATIENT_DATA", "spGlobal_WalkIn", {"1", typed}), 0);
        EXPECT_EQ(rows("PATIENT_DATA", "spGlobal_ListWalkIn", {"0", typed}), 0);
    }
}

// Escaping the typed text keeps each prefix search on its NOCASE index.
TEST_F(TypedPatterns, ThePrefixSearchesKeepTheirIndexes)
{
    const QString masterPlan = plan("PATIENT_DATA/sp_Adm_MasterPatientSearch", {"DEL", "", "", "", "", "", "0", "0"});
    EXPECT_TRUE(masterPlan.contains("SEARCH m USING INDEX ix_tbMaster_Name (LastName>? AND LastName<?)"))
        << masterPlan.toStdString();
    const QString cashPlan = plan("HEMODIALYSIS/spKidney_HemoSearchCashList", {"DOM"});
    EXPECT_TRUE(cashPlan.contains("SEARCH c USING INDEX ix_tbCashCommunication_PatientName (PatientName>? AND "
                                  "PatientName<?)"))
        << cashPlan.toStdString();
    for (const char* kind : {"0", "1"}) {
        const QString walkIn = plan("PATIENT_DATA/spGlobal_WalkIn", {kind, "AGU"});
        EXPECT_TRUE(walkIn.contains("SEARCH m USING INDEX ix_tbMaster_HospNumPrefix")) << walkIn.toStdString();
    }
    const QString listWalkIn = plan("PATIENT_DATA/spGlobal_ListWalkIn", {"0", "AGU"});
    EXPECT_TRUE(listWalkIn.contains("ix_tbMaster_Name (LastName>? AND LastName<?)")) << listWalkIn.toStdString();
}

} // namespace
