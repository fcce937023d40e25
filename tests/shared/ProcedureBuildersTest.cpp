#include "shared/ProcedureBuilders.h"
#include "db/Error.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

class ProcedureBuildersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = "N01";
        tc.ctx.unit.gSlipNumberSuffix = "K";
    }
    test::TestContext tc;
};

TEST_F(ProcedureBuildersTest, ValuesInTheOrderOfTheServersParameters)
{
    const auto& c = tc.ctx;
    struct Case {
        shared::ProcedureCall call;
        QString database, name;
        QStringList values;
    };
    const QList<Case> cases = {
        // The admission number comes before the hospital number; only the doctor code is trimmed.
        {shared::spKidneyAssessment(c, " KS-1050 ", "DELA CRUZ, JUAN ", " 000101", "PH ", " 2", "150.00 ", "H0000001",
                                    "700001", "", "0", " D100 ", " DR. SANTOS "),
         "HEMODIALYSIS",
         "spKidney_Assessment",
         {" KS-1050 ", "DELA CRUZ, JUAN ", " 000101", "PH ", " 2", "150.00 ", "KS", "N01", "700001", "H0000001", "",
          "0", "D100", " DR. SANTOS "}},
        {shared::spKidneyCancelRequest(" R001 "), "HEMODIALYSIS", "spKidney_CancelRequest", {" R001 "}},
        {shared::spKidneyLoadRequest("R001"), "HEMODIALYSIS", "spKidney_LoadRequest", {"R001"}},
        // A doctor's fee ("MD", exactly) is charge type P, anything else D; the station section is empty.
        {shared::spGlobalSaveCharges(c, "O", "9001B", "H0000004", "C1500K", "MD", "D100", "1", "500.00", "D100", "OPD"),
         "STATION",
         "spGlobal_SaveCharges",
         {"O", "9001B", "H0000004", "C1500K", "MD", "D100", "1", "500.00", "D100", "N01", "OPD", "P", ""}},
        {shared::spGlobalSaveCharges(c, "O", "9001B", "H0000004", "C1500K", "md", "D100", "1", "500.00", "D100", "OPD"),
         "STATION",
         "spGlobal_SaveCharges",
         {"O", "9001B", "H0000004", "C1500K", "md", "D100", "1", "500.00", "D100", "N01", "OPD", "D", ""}},
        {shared::spGlobalSaveCharges(c, "O", "9001B", "H0000004", "C1500K", " MD", "CBC", "2", "300.00", "", "OPD"),
         "STATION",
         "spGlobal_SaveCharges",
         {"O", "9001B", "H0000004", "C1500K", " MD", "CBC", "2", "300.00", "", "N01", "OPD", "D", ""}},
        {shared::spGlobalCashUpdate("OR123", "LB", "CBC", "Y"),
         "BILLING",
         "spGlobal_CashUpdate",
         {"OR123", "LB", "CBC", "Y"}},
        {shared::spGlobalOutMaster("C", "9001B"), "PATIENT_DATA", "spGlobal_OutMaster", {"C", "9001B"}},
        {shared::spKidneyCancelList("1", "DELA "), "HEMODIALYSIS", "spKidney_CancelList", {"1", "DELA "}},
        {shared::spGlobalWalkIn("0", "O'BRIEN"), "PATIENT_DATA", "spGlobal_WalkIn", {"0", "O'BRIEN"}},
        // The admission number first, the department fourth; the quantity is not sent.
        {shared::spKidneySaveRequest(c, "H0000004", "9001B", "C1500K", "CBC", "3", "300.00", "O", "D100", "OPD", "LB"),
         "HEMODIALYSIS",
         "spKidney_SaveRequest",
         {"9001B", "H0000004", "C1500K", "LB", "CBC", "300.00", "D100", "O", "OPD", "N01"}},
        {shared::spKidneyCashExams(c, "OR123"), "HEMODIALYSIS", "spKidney_CashExams", {"OR123", ""}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.call.database, k.database) << k.name.toStdString();
        EXPECT_EQ(k.call.name, k.name);
        EXPECT_EQ(k.call.values, k.values) << k.name.toStdString();
    }
}

TEST_F(ProcedureBuildersTest, CallsRunWithEveryValueBound)
{
    QList<QVariant> received;
    tc.conn().registerProcedure("PATIENT_DATA", "spGlobal_WalkIn",
                                [&](db::EmbeddedConnection&, const QList<db::ProcArg>& args) {
                                    for (const auto& a : args)
                                        received.append(a.value);
                                    return db::Recordset({"HospNum"}, {{"H0000004"}});
                                });
    const QString hostile = "O'BRIEN'; DELETE FROM PATIENT_DATA..tbMaster; --";
    const db::Recordset rs = shared::spGlobalWalkIn("0", hostile).execute(tc.conn());
    EXPECT_EQ(received, (QList<QVariant>{"0", hostile}));
    EXPECT_EQ(rs.at(0, "HospNum").toString(), "H0000004");
}

TEST_F(ProcedureBuildersTest, KidneySlipNumberTakesTheCounterAndMovesItOn)
{
    tc.database.insert("STATION..tbKidneySlip", {{"RefNum", 1500}});
    EXPECT_EQ(shared::NextKidneySlipNumber(tc.ctx), "C1500K");
    EXPECT_EQ(tc.database.scalar("SELECT RefNum FROM STATION..tbKidneySlip").toInt(), 1501);
    tc.ctx.unit.gSlipNumberSuffix = "";
    EXPECT_EQ(shared::NextKidneySlipNumber(tc.ctx), "C1501");
}

TEST_F(ProcedureBuildersTest, KidneySlipNumberOfAFailedSaveIsNotUsedUp)
{
    tc.database.insert("STATION..tbKidneySlip", {{"RefNum", 1500}});
    {
        auto tx = tc.conn().transaction();
        EXPECT_EQ(shared::NextKidneySlipNumber(tc.ctx), "C1500K");
    } // rolled back
    EXPECT_EQ(shared::NextKidneySlipNumber(tc.ctx), "C1500K");
}

TEST_F(ProcedureBuildersTest, KidneySlipNumberWithoutACounterIsAnError)
{
    EXPECT_THROW(shared::NextKidneySlipNumber(tc.ctx), db::Error); // no counter row
    EXPECT_EQ(tc.database.count("STATION..tbKidneySlip"), 0);
    tc.database.insert("STATION..tbKidneySlip", {{"RefNum", 1500}});
    tc.ctx.station.gStationCode = "7";
    EXPECT_THROW(shared::NextKidneySlipNumber(tc.ctx), std::runtime_error);
    EXPECT_EQ(tc.database.scalar("SELECT RefNum FROM STATION..tbKidneySlip").toInt(), 1500);
}

TEST_F(ProcedureBuildersTest, TwoWorkstationsDrawingAtOnceNeverShareANumber)
{
    tc.database.insert("STATION..tbKidneySlip", {{"RefNum", 1}});
    constexpr int kDraws = 40;
    std::mutex m;
    QStringList slips, failures;
    auto workstation = [&] {
        try {
            auto conn = tc.database.openAnother();
            core::AppContext ctx;
            ctx.session.gConnection = conn.get();
            ctx.station.gStationCode = "8";
            ctx.unit.gSlipNumberSuffix = "K";
            for (int i = 0; i < kDraws; ++i) {
                const QString slip = shared::NextKidneySlipNumber(ctx);
                const std::lock_guard lock(m);
                slips.append(slip);
            }
        } catch (const std::exception& e) {
            const std::lock_guard lock(m);
            failures.append(QString::fromUtf8(e.what()));
        }
    };
    std::thread a(workstation), b(workstation);
    a.join();
    b.join();
    ASSERT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    EXPECT_EQ(slips.size(), 2 * kDraws);
    EXPECT_EQ(QSet<QString>(slips.begin(), slips.end()).size(), 2 * kDraws);
    EXPECT_EQ(tc.database.scalar("SELECT RefNum FROM STATION..tbKidneySlip").toInt(), 2 * kDraws + 1);
}

} // namespace
