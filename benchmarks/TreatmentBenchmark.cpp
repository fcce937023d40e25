// The result selector's reads on hospital-size data: the entry list over a log
// book of 1,000,000 rows (1,000 requests a day) and the inquiry search on a key
// press over 100,000 stored treatment sheets, each against bare SQLite running the
// procedure's statements as the program ran them (recorded with their values,
// prepared once, on a connection of the program's settings, the same rows checked).
#include "BareSqlite.h"
#include "Ratio.h"

#include "db/EmbeddedConnection.h"
#include "db/Recordset.h"
#include "db/Schema.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kPatients = 20000;
constexpr int kLogRows = 1000000;
constexpr int kSheets = 100000;
const QDate kFirstDay(2024, 1, 1);
// A day of unit requests: day d holds the rows i with i % 1000 == d, which for 502 are all
// revenue 'HD', pending and not cancelled (a day divisible by 5 holds only pharmacy rows).
const QDate kDay = kFirstDay.addDays(502);

struct BenchData {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;

    BenchData()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        auto tx = conn->transaction();
        const QStringList names{"DELA CRUZ", "SANTOS", "REYES", "GARCIA", "MENDOZA", "TORRES", "RAMOS", "AQUINO"};
        conn->execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "SELECT CAST(10000000 + i AS TEXT), "
                                     "CASE i % 8 WHEN 0 THEN ? WHEN 1 THEN ? WHEN 2 THEN ? WHEN 3 THEN ? "
                                     "WHEN 4 THEN ? WHEN 5 THEN ? WHEN 6 THEN ? ELSE ? END || ' ' || (i % 997), "
                                     "'PATIENT' FROM n"),
                      {kPatients, names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7]});
        conn->execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AdmDate, Roomid) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "SELECT CAST(300000 + i AS TEXT), CAST(10000000 + i AS TEXT), "
                                     "'2024-01-01 08:00:00', 'W201' FROM n"),
                      {kPatients});
        conn->execute(
            QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (Idnum, ItemID, RefNum, ExamStatus, "
                           "RecordStatus, RevenueID, ItemDescription, RequestDate) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT CAST(300001 + i % ? AS TEXT), 'HEMO1', 'KS' || i, "
                           "CASE WHEN i % 4 = 0 THEN 'W' ELSE NULL END, CASE WHEN i % 10 = 1 THEN 'R' ELSE '' END, "
                           "CASE WHEN i % 5 = 0 THEN 'PH' ELSE 'HD' END, 'HEMODIALYSIS SESSION', "
                           "datetime(?, '+' || (i % 1000) || ' days', '+8 hours') FROM n"),
            {kLogRows, kPatients, kFirstDay});
        conn->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (RequestNum, HospNum, IdNum, "
                                     "AdmDate) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "SELECT printf('TS%06d', i), CAST(10000001 + i % ? AS TEXT), "
                                     "CAST(300001 + i % ? AS TEXT), '01/01/2024' FROM n"),
                      {kSheets, kPatients / 4, kPatients / 4});
        tx.commit();
    }
};

BenchData& data()
{
    static BenchData d;
    return d;
}

void BM_EntryList1M(benchmark::State& state)
{
    db::EmbeddedConnection& c = *data().conn;
    int rows = 0;
    for (auto _ : state) {
        const db::Recordset rs =
            c.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_ListKidneyPatient"),
                            {QStringLiteral("0"), QString(), kDay});
        rows = rs.recordCount();
        hdbench::keep(rows);
    }
    state.counters["rows"] = rows;
    if (rows == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_EntryList1M)->Unit(benchmark::kMillisecond);

// Bare SQLite running what `work` ran on the program's connection.
void bareReplay(benchmark::State& state, const std::function<void()>& work)
{
    if (bench::replayLoop(state, data().dir.path(), data().conn->handle(), work) == 0)
        state.SkipWithError("no rows");
}

void BM_BareEntryRows1M(benchmark::State& state)
{
    bareReplay(state, [] {
        data().conn->callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_ListKidneyPatient"),
                                   {QStringLiteral("0"), QString(), kDay});
    });
}
BENCHMARK(BM_BareEntryRows1M)->Unit(benchmark::kMillisecond);

void BM_InquirySearch100k(benchmark::State& state)
{
    db::EmbeddedConnection& c = *data().conn;
    int rows = 0;
    for (auto _ : state) {
        const db::Recordset rs =
            c.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spSearchPatientsWithResult"),
                            {QStringLiteral("MENDOZA 1")});
        rows = rs.recordCount();
        hdbench::keep(rows);
    }
    if (rows == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_InquirySearch100k)->Unit(benchmark::kMillisecond);

void BM_BareInquiryRows100k(benchmark::State& state)
{
    bareReplay(state, [] {
        data().conn->callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spSearchPatientsWithResult"),
                                   {QStringLiteral("MENDOZA 1")});
    });
}
BENCHMARK(BM_BareInquiryRows100k)->Unit(benchmark::kMillisecond);

const bool kRatios = [] {
    hdbench::registerRatio("Entry list, 1,000,000 log-book rows / bare SQLite", "BM_EntryList1M", "BM_BareEntryRows1M",
                           2.0);
    hdbench::registerRatio("Inquiry search, 100,000 sheets / bare SQLite", "BM_InquirySearch100k",
                           "BM_BareInquiryRows100k", 2.0);
    return true;
}();

} // namespace
