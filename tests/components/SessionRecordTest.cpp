#include "components/session/SessionContext.h"
#include "components/session/clsGlobal.h"
#include "db/Error.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QSet>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using components::clsGlobal;
using components::SessionContext;

const QString kQuoted = QStringLiteral("O'BRIEN'; DROP TABLE x; --");

class SessionRecordTest : public ::testing::Test {
protected:
    clsGlobal& record() { return clsGlobal::instance(tc.ctx); }
    SessionContext& session() { return SessionContext::instance(tc.ctx); }

    // The values of the procedure calls of a name sent so far.
    QList<QVariantList> callsOf(const QString& procedure)
    {
        QList<QVariantList> calls;
        for (const auto& e : tc.conn().trace().entries())
            if (e.kind == db::TraceEntry::Kind::Procedure && e.text.compare(procedure, Qt::CaseInsensitive) == 0)
                calls.append(e.values);
        return calls;
    }
    static QVariantList texts(const QStringList& values)
    {
        QVariantList v;
        for (const auto& s : values)
            v.append(s);
        return v;
    }

    test::TestContext tc;
};

TEST_F(SessionRecordTest, OneRecordWhateverNameItIsReachedBy)
{
    clsGlobal& r = record();
    EXPECT_EQ(&r, &clsGlobal::instance(tc.ctx));
    // A new record: empty texts, 0 and False.
    EXPECT_EQ(r.IdNum(), "");
    EXPECT_EQ(r.hUpdateMonitor().typeId(), QMetaType::QString);
    EXPECT_EQ(r.hUpdateMonitor().toString(), "");
    EXPECT_EQ(r.HMonitor(), 0);
    EXPECT_FALSE(r.Dialysis());

    r.HospNum("00012345");
    EXPECT_EQ(r.strHospnum(), "00012345");
    r.strHospnum("00067890");
    EXPECT_EQ(r.HospNum(), "00067890");

    r.IdNum("000456B");
    EXPECT_EQ(r.strIdnum().typeId(), QMetaType::QString);
    EXPECT_EQ(r.strIdnum().toString(), "000456B");
    r.strIdnum(QVariant(700123));
    EXPECT_EQ(r.IdNum(), "700123");

    tc.ctx.patient.gPatientType = "I";
    r.hPatienttype("O");
    EXPECT_EQ(tc.ctx.patient.gPatientType, "O");
    tc.ctx.patient.gPatientType = "W";
    EXPECT_EQ(r.hPatienttype(), "W");

    r.hUpdateMonitor(QVariant(5));
    EXPECT_EQ(r.hUpdateMonitor().typeId(), QMetaType::QString);
    EXPECT_EQ(r.hUpdateMonitor().toString(), "5");
    // A Null is refused and the value held stays.
    EXPECT_THROW(r.hUpdateMonitor(QVariant()), std::invalid_argument);
    EXPECT_THROW(r.strDoctorID(QVariant()), std::invalid_argument);
    EXPECT_THROW(r.strCivilStatus(QVariant()), std::invalid_argument);
    EXPECT_THROW(r.strIdnum(QVariant()), std::invalid_argument);
    EXPECT_EQ(r.hUpdateMonitor().toString(), "5");
    EXPECT_EQ(r.IdNum(), "700123");
    r.hUpdateMonitor(QVariant(QString()));
    EXPECT_EQ(r.hUpdateMonitor().toString(), ""); // empty text is a value, not a Null

    // The component answers from the same record, both ways.
    SessionContext& s = session();
    s.strRequestNumber("KS1000");
    EXPECT_EQ(r.strRequestNumber(), "KS1000");
    r.strGlobalIdnum("260140");
    EXPECT_EQ(s.strGlobalIdnum(), "260140");
    s.Dialysis(true);
    EXPECT_TRUE(r.Dialysis());
    s.blnCash(true);
    EXPECT_TRUE(r.blnCash());
    s.strDoctorID(QVariant("D010"));
    EXPECT_EQ(r.strDoctorID().toString(), "D010");
    EXPECT_EQ(tc.ctx.gSessionRecord.get(), &r);
    EXPECT_EQ(tc.ctx.gSessionContext.get(), &s);
}

TEST_F(SessionRecordTest, ProcedureCallsSendTheirValuesInOrderUnchanged)
{
    auto values = [](int n) {
        QStringList v;
        for (int i = 1; i <= n; ++i)
            v.append(i == 2 ? kQuoted : QStringLiteral("v%1").arg(i));
        return v;
    };
    tc.conn().trace().setEnabled(true);
    SessionContext& s = session();

    const QStringList sheet = values(25);
    s.SaveHemodialysisSheet(sheet[0], sheet[1], sheet[2], sheet[3], sheet[4], sheet[5], sheet[6], sheet[7], sheet[8],
                            sheet[9], sheet[10], sheet[11], sheet[12], sheet[13], sheet[14], sheet[15], sheet[16],
                            sheet[17], sheet[18], sheet[19], sheet[20], sheet[21], sheet[22], sheet[23], sheet[24]);
    const QStringList row = values(14);
    s.SaveHemodialysisMonitor(row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9], row[10],
                              row[11], row[12], row[13]);
    const QStringList update = values(10);
    s.UpdateHemodialysisMonitor(update[0], update[1], update[2], update[3], update[4], update[5], update[6], update[7],
                                update[8], update[9]);
    s.hemofilemaster("00012345", "000456B", "12", kQuoted);
    const QStringList meds = values(7);
    s.SaveSummaryMeds(meds[0], meds[1], meds[2], meds[3], meds[4], meds[5], meds[6]);
    tc.database.insert("BILLING..tbCashCommunication", {{"refnum", kQuoted}, {"idnum", "T0012"}});
    s.GetPatientIdnum(kQuoted);

    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_SaveDialysisSheet"), QList<QVariantList>{texts(sheet)});
    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_SaveDialysisMonitor"), QList<QVariantList>{texts(row)});
    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_UpdateDialysisMonitor"), QList<QVariantList>{texts(update)});
    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_DialysisFile"),
              QList<QVariantList>{texts({"00012345", "000456B", "12", kQuoted})});
    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_SaveSummaryMeds"), QList<QVariantList>{texts(meds)});
    EXPECT_EQ(callsOf("HEMODIALYSIS..spKidney_SaveCashCancel"), QList<QVariantList>{texts({kQuoted, "B"})});

    // What was stored reads back unchanged.
    s.UpdateDialysis(kQuoted, "v3");
    EXPECT_EQ(s.hDialysisNumber(), "v4");
    EXPECT_EQ(s.hPreviousDryWt(), "v7");
    EXPECT_EQ(s.HNew(), "v18");
    EXPECT_EQ(s.hFlowRate(), "v24");
    s.CheckMonitor(kQuoted, "v3");
    EXPECT_EQ(s.HMonitor(), 1);
    EXPECT_EQ(tc.database.scalar("SELECT DialysisTime FROM HEMODIALYSIS..tbHemodialysisMonitor").toString(), "v4");
    s.checkdialysisfile("00012345");
    EXPECT_EQ(s.DialysisNumber(), "12");
    EXPECT_EQ(s.filenumber(), kQuoted);
    EXPECT_EQ(
        tc.database.scalar("SELECT DateOrdered FROM HEMODIALYSIS..tbhemosummarymeds WHERE idnum = 'v1'").toString(),
        kQuoted);
    EXPECT_EQ(tc.database.scalar("SELECT RecordStatus FROM BILLING..tbCashCommunication").toString(), "C");

    // Saving the same monitoring row again replaces it.
    s.SaveHemodialysisMonitor(row[0], row[1], row[2], "09:00", row[4], row[5], row[6], row[7], row[8], row[9], row[10],
                              row[11], row[12], row[13]);
    s.CheckMonitor(kQuoted, "v3");
    EXPECT_EQ(s.HMonitor(), 1);
}

TEST_F(SessionRecordTest, CheckMonitorCountsTheRowsOfTheAdmissionAndRequest)
{
    clsGlobal& r = record();
    r.HMonitor(7);
    r.CheckMonitor("260140", "KS1000");
    EXPECT_EQ(r.HMonitor(), 0);
    for (const char* row : {"1", "2", "3"})
        tc.database.insert("HEMODIALYSIS..tbHemodialysisMonitor",
                           {{"idnum", "260140"}, {"requestnum", "KS1000"}, {"RowNum", row}});
    tc.database.insert("HEMODIALYSIS..tbHemodialysisMonitor", {{"idnum", "260140"}, {"requestnum", "KS0999"}});
    tc.database.insert("HEMODIALYSIS..tbHemodialysisMonitor", {{"idnum", "260143"}, {"requestnum", "KS1000"}});
    r.CheckMonitor("260140", "KS1000");
    EXPECT_EQ(r.HMonitor(), 3);
}

TEST_F(SessionRecordTest, UpdateDialysisFillsTheSheetOrEmptiesItOnAMiss)
{
    tc.database.insert("HEMODIALYSIS..tbHemodialysisResultEntry", {{"IdNum", "260140"},
                                                                   {"RequestNum", "KS1000"},
                                                                   {"DialysisNumber", "12"},
                                                                   {"MachineNumber", "1"},
                                                                   {"PreviousDryWt", "61.5"},
                                                                   {"PreHDWt", "63"},
                                                                   {"WeightGain", "1.5"},
                                                                   {"PostHDWt", "61.6"},
                                                                   {"PreHDBP", "150/90"},
                                                                   {"PostHDBP", "130/80"},
                                                                   {"VascularAccess", "AVF"},
                                                                   {"PhysicalFindings", "NONE"},
                                                                   {"OrderTargetUF", "1.5"},
                                                                   {"OrderOthers", "-"},
                                                                   {"Dialyzer", "F8"},
                                                                   {"New", "1"},
                                                                   {"Reuse", "0"},
                                                                   {"Heparin", QVariant()},
                                                                   {"DialysisBath", "BICARB"},
                                                                   {"Additives", "NONE"},
                                                                   {"Dialysate", "STD"},
                                                                   {"FlowRate", "500"}});
    clsGlobal& r = record();
    r.hHeparin("stale");
    tc.ctx.patient.gPatientType = "I";
    r.UpdateDialysis("260140", "KS1000");
    EXPECT_EQ(r.hHeparin(), ""); // Null column
    EXPECT_EQ(r.hDialysisNumber(), "12");
    EXPECT_EQ(r.hMachineNumber(), "1");
    EXPECT_EQ(r.hPreHDBP(), "150/90");
    EXPECT_EQ(r.HNew(), "1");
    EXPECT_EQ(r.hReuse(), "0");
    EXPECT_EQ(r.hFlowRate(), "500");
    EXPECT_EQ(r.hPatienttype(), "I"); // not touched

    // Another request has no record: nothing of the first one stays.
    r.UpdateDialysis("260140", "KS1001");
    for (const QString& v : {r.hDialysisNumber(), r.hMachineNumber(), r.hPreviousDryWt(), r.hPreHDBP(), r.HNew(),
                             r.hDialyzer(), r.hFlowRate()})
        EXPECT_EQ(v, "");
}

TEST_F(SessionRecordTest, MissesNeverLeaveAnotherPatientsValues)
{
    clsGlobal& r = record();
    tc.database.insert("HEMODIALYSIS..tbhemodialysismasterfile",
                       {{"hospnum", "10020031"}, {"DialysisNumber", "12"}, {"filenumber", "7"}});
    tc.database.insert("HEMODIALYSIS..tbhemodialysismasterfile",
                       {{"hospnum", "10020045"}, {"DialysisNumber", QVariant()}, {"filenumber", QVariant()}});
    r.checkdialysisfile("10020031");
    EXPECT_EQ(r.DialysisNumber(), "12");
    EXPECT_EQ(r.filenumber(), "7");
    r.checkdialysisfile("10020045"); // Null columns
    EXPECT_EQ(r.DialysisNumber(), "0");
    EXPECT_EQ(r.filenumber(), "0");
    r.checkdialysisfile("10020031");
    r.checkdialysisfile("99999999"); // no entry after another patient's
    EXPECT_EQ(r.DialysisNumber(), "");
    EXPECT_EQ(r.filenumber(), "");

    // The cash patient: a first name that is Null, then a request without one.
    tc.database.insert("PATIENT_DATA..tbMaster", {{"HospNum", "10020333"},
                                                  {"LastName", "REYES"},
                                                  {"FirstName", QVariant()},
                                                  {"MiddleName", "LIM"},
                                                  {"Sex", "F"},
                                                  {"Age", 40},
                                                  {"CivilStatus", "2"}});
    tc.database.insert("BUILD_FILE..tbCoCivilStatus", {{"CivilStatusid", "2"}, {"CivilStatus", "MARRIED"}});
    tc.database.insert("HEMODIALYSIS..tbHemoCashPatient", {{"HospNum", "10020333"},
                                                           {"IdNum", "5001B"},
                                                           {"RequestNum", "KS999"},
                                                           {"RoomID", "OPD"},
                                                           {"DoctorID", "D010"},
                                                           {"TransDate", "2026-02-28 09:00:00"}});
    r.strFirstName("stale");
    r.LoadCashPatient("10020333", "KS999");
    EXPECT_EQ(r.strFirstName(), "");
    EXPECT_EQ(r.strLastName(), "REYES");
    EXPECT_EQ(r.strMiddleName(), "LIM");
    EXPECT_EQ(r.strSex(), "F");
    EXPECT_EQ(r.strCivilStatus().toString(), "MARRIED");
    EXPECT_EQ(r.strAge(), "40");
    EXPECT_EQ(r.strHospnum(), "10020333");
    EXPECT_EQ(r.IdNum(), "5001B");
    EXPECT_EQ(r.strRoom(), "OPD");
    EXPECT_EQ(r.strDoctor(), "D010");
    EXPECT_EQ(r.strTransdate(), "02/28/2026 09:00:00 AM");
    r.LoadCashPatient("10020333", "KS1000");
    for (const QString& v : {r.strLastName(), r.strMiddleName(), r.strSex(), r.strCivilStatus().toString(), r.strAge(),
                             r.strHospnum(), r.IdNum(), r.strRoom(), r.strDoctor(), r.strTransdate()})
        EXPECT_EQ(v, "");

    // The record status of a log-book row: 'R', Null, then a reference without a row.
    tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook",
                       {{"Idnum", "260140"}, {"RefNum", "KS1000"}, {"RecordStatus", "R"}});
    tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook",
                       {{"Idnum", "260140"}, {"RefNum", "KS1001"}, {"RecordStatus", QVariant()}});
    r.CheckRecordstatus("260140", "KS1000");
    EXPECT_EQ(r.Recordstatus(), "R");
    r.CheckRecordstatus("260140", "KS1001");
    EXPECT_EQ(r.Recordstatus(), "");
    r.CheckRecordstatus("260140", "KS1000");
    r.CheckRecordstatus("260140", "KS4040"); // a stale "R" would block another row's cancellation
    EXPECT_EQ(r.Recordstatus(), "");
}

TEST_F(SessionRecordTest, CountsOfTheLogBookAndTheStoredFlowSheets)
{
    clsGlobal& r = record();
    r.CheckHemologbook();
    EXPECT_EQ(r.checkLogbook(), "0");
    r.CheckHemoTBResult();
    EXPECT_EQ(r.checkTBResult(), "0");

    const QVariantList statuses = {QVariant(), "R", "", "W", "R", "A", QVariant(), "C"};
    for (const QVariant& status : statuses)
        tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook", {{"Idnum", "260140"}, {"RecordStatus", status}});
    for (const char* idnum : {"260140", "260143"})
        tc.database.insert("HEMODIALYSIS..tbHemodialysisResultEntry", {{"IdNum", idnum}, {"RequestNum", "KS1"}});
    r.CheckHemologbook();
    EXPECT_EQ(r.checkLogbook(), "4"); // "", "W", "A", "C"; not "R", not Null
    r.CheckHemoTBResult();
    EXPECT_EQ(r.checkTBResult(), "2");
}

TEST(SessionRecordDemoTest, CheckHemologbookCountsTheDemoLogBook)
{
    test::TestContext tc(true);
    SessionContext& s = SessionContext::instance(tc.ctx);
    s.CheckHemologbook();
    // The demo's live rows: neither "R" nor Null.
    EXPECT_EQ(s.checkLogbook(), tc.database
                                    .scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook "
                                            "WHERE RecordStatus IS NOT NULL AND RecordStatus <> 'R'")
                                    .toString());
    EXPECT_GT(s.checkLogbook().toInt(), 0);
}

TEST_F(SessionRecordTest, RequestNumbersComeFromTheCounter)
{
    clsGlobal& r = record();
    auto labnums = [this] {
        QList<int> v;
        const db::Recordset rs = tc.conn().query("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip ORDER BY rowid");
        for (int i = 0; i < rs.recordCount(); ++i)
            v.append(rs.at(i, 0).toInt());
        return v;
    };

    tc.database.insert("HEMODIALYSIS..tbKidneyChargeSlip", {{"Labnum", 41}});
    r.strHemoRequesNum();
    EXPECT_EQ(r.strHnumber(), "KS41");
    EXPECT_EQ(labnums(), QList<int>{42});

    // Two rows holding different values: the first decides and both hold its next value.
    tc.database.insert("HEMODIALYSIS..tbKidneyChargeSlip", {{"Labnum", 7}});
    r.strHemoRequesNum();
    EXPECT_EQ(r.strHnumber(), "KS42");
    EXPECT_EQ(labnums(), (QList<int>{43, 43}));

    // A number drawn in a save that is rolled back is not used up.
    {
        auto tx = tc.conn().transaction();
        r.strHemoRequesNum();
        EXPECT_EQ(r.strHnumber(), "KS43");
    }
    EXPECT_EQ(labnums(), (QList<int>{43, 43}));

    // An empty table or a Null counter issues nothing.
    struct Case {
        const char* name;
        QVariantList rows;
    };
    for (const Case& k : {Case{"empty", {}}, Case{"null", {QVariant()}}}) {
        tc.database.clear("HEMODIALYSIS..tbKidneyChargeSlip");
        for (const QVariant& v : k.rows)
            tc.database.insert("HEMODIALYSIS..tbKidneyChargeSlip", {{"Labnum", v}});
        r.strHnumber("KS43");
        try {
            r.strHemoRequesNum();
            ADD_FAILURE() << k.name << ": a number was issued";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.statement().contains("tbKidneyChargeSlip")) << k.name;
        }
        EXPECT_EQ(r.strHnumber(), "") << k.name;
        EXPECT_FALSE(tc.conn().inTransaction()) << k.name;
    }
    EXPECT_TRUE(tc.database.scalar("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip").isNull());
}

TEST_F(SessionRecordTest, TwoWorkstationsDrawingAtOnceNeverShareARequestNumber)
{
    tc.database.insert("HEMODIALYSIS..tbKidneyChargeSlip", {{"Labnum", 1}});
    constexpr int kDraws = 1000;
    std::mutex m;
    QStringList numbers, failures;
    auto workstation = [&] {
        try {
            auto conn = tc.database.openAnother();
            core::AppContext ctx;
            ctx.session.gConnection = conn.get();
            SessionContext& s = SessionContext::instance(ctx);
            QStringList mine;
            for (int i = 0; i < kDraws; ++i) {
                s.strHemoRequesNum();
                mine.append(s.strHnumber());
            }
            const std::lock_guard lock(m);
            numbers.append(mine);
        } catch (const std::exception& e) {
            const std::lock_guard lock(m);
            failures.append(QString::fromUtf8(e.what()));
        }
    };
    std::thread a(workstation), b(workstation);
    a.join();
    b.join();
    ASSERT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    EXPECT_EQ(numbers.size(), 2 * kDraws);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * kDraws);
    EXPECT_EQ(tc.database.scalar("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip").toInt(), 2 * kDraws + 1);
}

TEST_F(SessionRecordTest, OnSqlServerTheRequestNumberIsDrawnUnderTheApplicationLock)
{
    test::FakeOdbc server;
    server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.contains(QStringLiteral("SELECT Labnum")))
            return db::OdbcLink::Result{db::Recordset({"Labnum"}, {{41}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    core::AppContext ctx;
    ctx.session.gConnection = &server.conn();
    server.clear();
    clsGlobal::instance(ctx).strHemoRequesNum();
    EXPECT_EQ(clsGlobal::instance(ctx).strHnumber(), "KS41");

    const QStringList sent = server.texts();
    const auto at = [&](const QString& fragment) {
        for (int i = 0; i < sent.size(); ++i)
            if (sent[i].contains(fragment))
                return i;
        return -1;
    };
    const int lock = at(db::OdbcConnection::writeLockStatement());
    const int read = at("SELECT Labnum");
    const int write = at("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = ?");
    const int commit = at("COMMIT TRANSACTION");
    ASSERT_GE(lock, 0) << sent.join("\n").toStdString();
    EXPECT_LT(lock, read);
    EXPECT_LT(read, write);
    EXPECT_LT(write, commit);
    EXPECT_EQ(server.sent()[write].values, QVariantList{qlonglong(42)});
}

// The server would refuse a summary cell that is not a date and roll the save back: the
// program names the cell before sending anything; dates go as dates.
TEST_F(SessionRecordTest, OnSqlServerASummaryDateThatIsNotADateIsNamed)
{
    const struct {
        const char *ordered, *drugDate, *refusal; // nullptr: sent
    } cases[] = {
        {"03/02/2026", "", nullptr},
        {"next week", "03/02/2026", "In row 2 the date ordered \"next week\" is not a date"},
        {"03/02/2026", "3/31", "In row 2 the drug date \"3/31\" is not a date"},
    };
    for (const auto& k : cases) {
        test::FakeOdbc server;
        core::AppContext ctx;
        ctx.session.gConnection = &server.conn();
        server.clear();
        try {
            clsGlobal::instance(ctx).SaveSummaryMeds("260140", k.ordered, "EPOETIN", "1 VIAL", "TIW", k.drugDate, " 2");
            EXPECT_EQ(k.refusal, nullptr) << k.ordered;
        } catch (const db::Error& e) {
            ASSERT_NE(k.refusal, nullptr) << e.userMessage().toStdString();
            EXPECT_TRUE(e.userMessage().contains(QString::fromUtf8(k.refusal))) << e.userMessage().toStdString();
        }
        const auto call = std::find_if(server.sent().begin(), server.sent().end(), [](const auto& s) {
            return s.text.startsWith(QStringLiteral("EXEC HEMODIALYSIS..spKidney_SaveSummaryMeds"));
        });
        EXPECT_EQ(call == server.sent().end(), k.refusal != nullptr);
        if (call != server.sent().end()) {
            EXPECT_EQ(call->values.at(1), QVariant(QDate(2026, 3, 2)));
            EXPECT_EQ(call->values.at(5).typeId(), QMetaType::QDate);
        }
    }
}

TEST_F(SessionRecordTest, CheckSummaryChoosesStoredRowsOrTheMedicinesGiven)
{
    clsGlobal& r = record();
    r.blnCheckSummary(true);
    r.CountSummary(9);
    r.CheckSummary("260140"); // nothing stored, nothing given
    EXPECT_FALSE(r.blnCheckSummary());
    EXPECT_EQ(r.CountSummary(), 0);

    for (const char* dept : {"PH", "PH", "LB"})
        tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook",
                           {{"Idnum", "260140"}, {"RevenueID", dept}, {"RecordStatus", ""}});
    tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook",
                       {{"Idnum", "260140"}, {"RevenueID", "PH"}, {"RecordStatus", "R"}});
    tc.database.insert("HEMODIALYSIS..tbHemodialysisLogbook", {{"Idnum", "260143"}, {"RevenueID", "PH"}});
    r.CheckSummary("260140");
    EXPECT_FALSE(r.blnCheckSummary());
    EXPECT_EQ(r.CountSummary(), 2); // the live medicines of the admission

    for (const char* row : {" 1", " 2", " 3"})
        r.SaveSummaryMeds("260140", "03/02/2026", "EPOETIN", "1 VIAL", "TIW", "03/02/2026", row);
    r.CheckSummary("260140");
    EXPECT_TRUE(r.blnCheckSummary());
    EXPECT_EQ(r.CountSummary(), 3);
    r.CheckSummary("260143"); // another admission's rows are not its own
    EXPECT_FALSE(r.blnCheckSummary());
    EXPECT_EQ(r.CountSummary(), 1);
}

TEST_F(SessionRecordTest, CashCancellationAsksAndSendsTheClassOfTheAdmission)
{
    struct Case {
        const char* refnum;
        QVariant idnum; // invalid: no cash communication row
        ui::Answer answer;
        const char* sent; // nullptr: nothing sent
    };
    const QList<Case> cases = {
        {"OR1", "T0012", ui::Answer::Ok, "B"},           {"OR2", "000123B", ui::Answer::Ok, "B"},
        {"OR3", "000123", ui::Answer::Ok, "I"},          {"OR4", QVariant(), ui::Answer::Ok, "I"},
        {"OR5", "000124B", ui::Answer::Cancel, nullptr},
    };
    for (const Case& k : cases)
        if (k.idnum.isValid())
            tc.database.insert("BILLING..tbCashCommunication", {{"refnum", k.refnum}, {"idnum", k.idnum}});
    tc.database.insert("BILLING..tbCashCommunication", {{"refnum", "OR6"}, {"idnum", QVariant()}});
    tc.conn().trace().setEnabled(true);
    for (const Case& k : cases) {
        tc.conn().trace().clear();
        tc.messages.clear();
        tc.messages.answer(k.answer);
        session().GetPatientIdnum(k.refnum);
        ASSERT_EQ(tc.messages.shown().size(), 1) << k.refnum;
        EXPECT_EQ(tc.messages.last().text, "Are You Sure?");
        EXPECT_EQ(tc.messages.last().title, "Adjust");
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
        EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::OkCancel);
        const auto calls = callsOf("HEMODIALYSIS..spKidney_SaveCashCancel");
        if (k.sent)
            EXPECT_EQ(calls, QList<QVariantList>{texts({k.refnum, k.sent})}) << k.refnum;
        else
            EXPECT_TRUE(calls.isEmpty()) << k.refnum;
    }
    const QVariant cancelled =
        tc.database.scalar("SELECT RecordStatus FROM BILLING..tbCashCommunication WHERE refnum = 'OR5'");
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_EQ(
        tc.database.scalar("SELECT CancelClass FROM BILLING..tbCashCommunication WHERE refnum = 'OR2'").toString(),
        "B");
}

TEST_F(SessionRecordTest, PackageMembersOfTheComponent)
{
    tc.database.insert("HEMODIALYSIS..tbhemopackage",
                       {{"PackageCode", "HP1"}, {"PackageName", "BASIC HEMO PACKAGE"}, {"Itemid", "HEMO1"}});
    tc.database.insert("HEMODIALYSIS..tbhemopackage",
                       {{"PackageCode", "HP1"}, {"PackageName", "BASIC HEMO PACKAGE"}, {"Itemid", "DLZ01"}});
    tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"PackageCode", "HP2"}, {"PackageName", "HEMO WITH EPO"}});
    SessionContext& s = session();
    EXPECT_EQ(s.ActiveConnection(), tc.ctx.session.gConnection);
    struct Case {
        QString code;
        bool known;
    };
    for (const Case& k :
         {Case{"HP1", true}, Case{"HP2", true}, Case{"HP3", false}, Case{"", false}, Case{"HP1' OR '1'='1", false}}) {
        EXPECT_EQ(s.IsPackageCode(k.code, 0), k.known) << k.code.toStdString();
        EXPECT_EQ(s.IsNewPackageCode(k.code), !k.known) << k.code.toStdString();
    }

    s.strPackageType("1");
    s.strPackageName(kQuoted);
    s.strPackageAmount("0.00");
    s.strPackageType("0");
    EXPECT_EQ(s.strPackageType(), "0");
    EXPECT_EQ(s.strPackageName(), kQuoted);
    EXPECT_EQ(s.strPackageAmount(), "0.00");

    QStringList shown;
    tc.modal.then([&](QDialog& d) {
        auto* list = d.findChild<QTableWidget*>("lstPackageCodes");
        for (int row = 0; list && row < list->rowCount(); ++row)
            shown.append(list->item(row, 0)->text() + " " + list->item(row, 1)->text());
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        return int(QDialog::Rejected);
    });
    const db::Recordset codes = s.ViewPackageCodes();
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(shown, (QStringList{"HP1 BASIC HEMO PACKAGE", "HP2 HEMO WITH EPO"}));
    EXPECT_EQ(codes.recordCount(), 2);
}

TEST_F(SessionRecordTest, AuditLinesGoThroughTheDepartmentAuditWriter)
{
    session().SaveAuditTrail_UserLogFile("HD", "N01", kQuoted);
    EXPECT_EQ(tc.database.scalar("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE DeptID = 'HD'").toString(),
              kQuoted);
}

} // namespace
