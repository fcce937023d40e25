#include "components/session/SessionContext.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using components::SessionContext;

// The demo rows let every member of the session context find something.
TEST(SessionProcedures, DemoRowsAnswerTheSessionContext)
{
    test::TestContext tc(true);
    SessionContext& s = SessionContext::instance(tc.ctx);

    s.UpdateDialysis("260140", "KS1000");
    EXPECT_EQ(s.hDialysisNumber(), "12");
    EXPECT_EQ(s.hHeparin(), "2000 IU");
    s.CheckMonitor("260140", "KS1000");
    EXPECT_EQ(s.HMonitor(), 3);
    s.checkdialysisfile("10020031");
    EXPECT_EQ(s.filenumber(), "7");
    s.checkdialysisfile("10020045");
    EXPECT_EQ(s.DialysisNumber(), "0");
    s.CheckHemoTBResult();
    EXPECT_EQ(s.checkTBResult(), "1");

    s.CheckSummary("260140"); // two live medicines, one cancelled
    EXPECT_FALSE(s.blnCheckSummary());
    EXPECT_EQ(s.CountSummary(), 2);
    const db::Recordset given = tc.conn().callProcedure("HEMODIALYSIS", "spKidney_ListOfDrugs", {"260140"});
    EXPECT_EQ(given.fields(), (QStringList{"RefNum", "DateOrdered", "DrugName", "Dosage", "Frequency", "DrugDate"}));
    EXPECT_EQ(given.at(0, "DrugName").toString(), "EPOETIN ALFA 4000 IU");

    s.LoadCashPatient("10020333", "KS999");
    EXPECT_EQ(s.strLastName(), "DOMINGO");
    EXPECT_EQ(s.strRoom(), "OPD");

    EXPECT_TRUE(s.IsPackageCode("HP1", 0));
    EXPECT_TRUE(s.IsNewPackageCode("HP9"));

    s.strHemoRequesNum();
    EXPECT_EQ(s.strHnumber(), "KS1001");

    // Cancelling the cash reference of the cash patient: class "B" for an
    // outpatient admission, and the request's exams are revoked.
    s.GetPatientIdnum("OR5002");
    EXPECT_EQ(
        tc.database.scalar("SELECT CancelClass FROM BILLING..tbCashCommunication WHERE refnum = 'OR5002'").toString(),
        "B");
    s.strLastName("kept");
    s.LoadCashPatient("10020333", "KS999");
    EXPECT_EQ(s.strLastName(), "");
}

TEST(SessionProcedures, SavesReplaceTheirOwnRowsOnly)
{
    test::TestContext tc;
    SessionContext& s = SessionContext::instance(tc.ctx);
    // The master file keeps one entry per patient.
    s.hemofilemaster("10020031", "260140", "12", "7");
    s.hemofilemaster("10020031", "260140", "13", "8");
    s.hemofilemaster("10020045", "260143", "1", "1");
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbhemodialysismasterfile"), 2);
    s.checkdialysisfile("10020031");
    EXPECT_EQ(s.DialysisNumber(), "13");
    EXPECT_EQ(s.filenumber(), "8");

    // The sheet of one admission and request, saved twice, is one record.
    QStringList v(25, QString());
    v[0] = "10020031";
    v[1] = "260140";
    v[2] = "KS1000";
    v[19] = "2000 IU";
    auto save = [&] {
        s.SaveHemodialysisSheet(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                                v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24]);
    };
    save();
    v[19] = "3000 IU";
    save();
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbHemodialysisResultEntry"), 1);
    s.UpdateDialysis("260140", "KS1000");
    EXPECT_EQ(s.hHeparin(), "3000 IU");

    // Updating the monitoring values reaches the admission's rows, not another's.
    s.SaveHemodialysisMonitor("10020031", "260140", "KS1000", "08:30", "", "", "", "", "", "", "", "", "1", "");
    s.SaveHemodialysisMonitor("10020045", "260143", "KS1001", "08:30", "", "", "", "", "", "", "", "", "1", "");
    s.UpdateHemodialysisMonitor("260140", "09:00", "140/90", "", "", "", "", "", "", "STABLE");
    EXPECT_EQ(tc.database.scalar("SELECT DialysisTime FROM HEMODIALYSIS..tbHemodialysisMonitor WHERE idnum = '260140'")
                  .toString(),
              "09:00");
    EXPECT_EQ(tc.database.scalar("SELECT DialysisTime FROM HEMODIALYSIS..tbHemodialysisMonitor WHERE idnum = '260143'")
                  .toString(),
              "08:30");
}

} // namespace
