#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class RegistrationProcedures : public ::testing::Test {
protected:
    test::TestDatabase db{true};

    QStringList admissions(const QString& mode, const QString& last = {}, const QString& hosp = {},
                           const QString& id = {})
    {
        const db::Recordset rs = db.conn().callProcedure("HEMODIALYSIS", "spKidney_GetPatient", {mode, last, hosp, id});
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, "Admission #").toString();
        return out;
    }
};

TEST_F(RegistrationProcedures, AdmissionSearchSelectsEachModeAndFiltersByPrefix)
{
    db.insert("PATIENT_DATA..tbOutPatient",
              {{"Hospnum", "10020560"}, {"Idnum", "5100B"}, {"AdmDate", "2026-03-02 07:00:00"}, {"PatientType", "W"}});
    EXPECT_EQ(admissions("I").size(), 13);
    EXPECT_TRUE(admissions("I").contains("260173"));
    EXPECT_FALSE(admissions("O").contains("5009B")); // revoked visit
    EXPECT_FALSE(admissions("O").contains("5010B")); // discharged visit
    EXPECT_FALSE(admissions("O").contains("5100B")); // cash visit
    EXPECT_EQ(admissions("C"), QStringList{"5100B"});
    EXPECT_EQ(admissions("D"), (QStringList{"5010B", "5009B"}));
    EXPECT_TRUE(admissions("T").isEmpty());
    EXPECT_EQ(admissions("O", "merc"), (QStringList{"5012B"}));
    EXPECT_EQ(admissions("I", "", "1002058"), (QStringList{"260173"}));
    EXPECT_TRUE(admissions("O", "%").isEmpty());
    const db::Recordset rs = db.conn().callProcedure("HEMODIALYSIS", "spKidney_GetPatient", {"O", "", "", "5012B"});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fields(),
              (QStringList{"Hospital #", "Admission #", "Patient Name", "admission date", "Billing Date"}));
    EXPECT_EQ(rs.at(0, "Patient Name").toString(), "MERCADO, LEONORA SISON");
}

TEST_F(RegistrationProcedures, SaveHemoMasterUpdatesTheOpenRowAndInsertsBesideARevokedOne)
{
    auto save = [this](const QString& id, const QString& hemo, const QString& flag) {
        db.conn().callProcedure("HEMODIALYSIS", "spHemo_SaveHemoMaster",
                                {"10020495", id, hemo, "C", "10020495", "O", "DEMO", flag, "D010", "", "",
                                 QVariant(QMetaType(QMetaType::QDate)), "N", "", "", "",
                                 QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
    };
    save("5009B", "23", ""); // 5009B holds a revoked registration
    save("5009B", "23", "Y");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5009B'").toInt(), 2);
    EXPECT_EQ(
        db.scalar("SELECT isHemoRegister FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5009B' AND HemoNum = '23'"),
        "Y");
    EXPECT_EQ(db.scalar("SELECT OPDStatus FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5009B' AND HemoNum = '23'"),
              "H");
}

TEST_F(RegistrationProcedures, SimilarRecordsHospitalNumberAndCharges)
{
    auto similar = [this](const QString& last, const QString& first, int age) {
        return db.conn()
            .callProcedure("PATIENT_DATA", "sp_AOPD_SearchSimilarRecords", {last, first, age})
            .recordCount();
    };
    EXPECT_EQ(similar("mercado", "Leonora", 54), 1);
    EXPECT_EQ(similar("MERCADO", "LEONORA", 55), 0);
    // Blanks around a stored or typed name do not count, found through the name index too.
    db.insert("PATIENT_DATA..tbMaster",
              {{"HospNum", "X98"}, {"LastName", "  Mercado "}, {"FirstName", "leonora"}, {"Age", 54}});
    EXPECT_EQ(similar("mercado", "Leonora", 54), 2);
    EXPECT_EQ(similar("  MERCADO ", " leonora", 54), 2);
    EXPECT_EQ(similar("MERCAD", "LEONORA", 54), 0);
    db.insert("PATIENT_DATA..tbMaster", {{"HospNum", "X99"}});
    db.insert("PATIENT_DATA..tbMaster", {{"HospNum", "123456789"}}); // longer than a hospital number
    const db::Recordset hosp = db.conn().callProcedure("PATIENT_DATA", "sp_adm_GetNewHospNum",
                                                       {db::ProcArg::out("@HospNum", QMetaType::QString, 8)});
    EXPECT_EQ(hosp.output("HospNum").toString(), "10020585");
    EXPECT_TRUE(db.conn()
                    .callProcedure("HEMODIALYSIS", "List_All_KidneyCharges_TotalAmount", {"10020333", "5001B", ""})
                    .isEmpty());
}

} // namespace
