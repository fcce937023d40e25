// The session record's counts against SQLite's own API: 500,000 log-book rows
// and 100,000 stored flow sheets, counted as CheckHemologbook and
// CheckHemoTBResult count them and as a bare COUNT(*) of the same rows does.
#include "BareSqlite.h"
#include "Ratio.h"

#include "components/session/clsGlobal.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kLogRows = 500000;
constexpr int kSheets = 100000;

// A data folder with the unit's log book and stored flow sheets, built once. One
// log-book row in five is cancelled ('R') and one in ten has no status.
struct BenchData {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;
    core::AppContext ctx;
    qint64 liveRows = 0;

    BenchData()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        ctx.session.gConnection = conn.get();
        auto tx = conn->transaction();
        conn->execute(QStringLiteral(
                          "INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (Idnum, ItemID, RefNum, RecordStatus) "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "SELECT CAST(260000 + i % 5000 AS TEXT), 'HEMO1', 'KS' || i, "
                          "CASE WHEN i % 5 = 0 THEN 'R' WHEN i % 10 = 1 THEN NULL WHEN i % 10 = 3 THEN 'W' ELSE '' END "
                          "FROM n"),
                      {kLogRows});
        conn->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (HospNum, IdNum, RequestNum, "
                                     "DialysisNumber, MachineNumber, PatientType, UserId) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "SELECT CAST(10020000 + i % 5000 AS TEXT), CAST(260000 + i % 5000 AS TEXT), "
                                     "'KS' || i, CAST(i % 40 AS TEXT), CAST(i % 12 AS TEXT), 'I', 'DEMO' FROM n"),
                      {kSheets});
        tx.commit();
        liveRows = conn->query(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook "
                                              "WHERE RecordStatus <> 'R'"))
                       .at(0, 0)
                       .toLongLong();
    }
};

BenchData& data()
{
    static BenchData d;
    return d;
}

void BM_CheckHemologbook500k(benchmark::State& state)
{
    components::clsGlobal& record = components::clsGlobal::instance(data().ctx);
    for (auto _ : state) {
        record.CheckHemologbook();
        benchmark::DoNotOptimize(record.checkLogbook().constData());
    }
    if (record.checkLogbook().toLongLong() != data().liveRows)
        state.SkipWithError("wrong count");
}
BENCHMARK(BM_CheckHemologbook500k)->Unit(benchmark::kMillisecond);

void BM_CheckHemoTBResult100k(benchmark::State& state)
{
    components::clsGlobal& record = components::clsGlobal::instance(data().ctx);
    for (auto _ : state) {
        record.CheckHemoTBResult();
        benchmark::DoNotOptimize(record.checkTBResult().constData());
    }
    if (record.checkTBResult().toInt() != kSheets)
        state.SkipWithError("wrong count");
}
BENCHMARK(BM_CheckHemoTBResult100k)->Unit(benchmark::kMillisecond);

// A bare COUNT(*) through SQLite's API on the same file.
void bareCount(benchmark::State& state, const char* sql, qint64 expected)
{
    sqlite3* db = nullptr;
    const QByteArray path = (data().dir.path() + QStringLiteral("/HEMODIALYSIS.sqlite")).toUtf8();
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr); // as the gateway
    bench::projectSettings(db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    qint64 count = -1;
    for (auto _ : state) {
        if (sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int64(stmt, 0);
        sqlite3_reset(stmt);
        hdbench::keep(count);
    }
    if (count != expected)
        state.SkipWithError("wrong count");
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
}

void BM_BareCountLogbook500k(benchmark::State& state)
{
    bareCount(state, "SELECT COUNT(*) FROM tbHemodialysisLogbook WHERE RecordStatus <> 'R'", data().liveRows);
}
BENCHMARK(BM_BareCountLogbook500k)->Unit(benchmark::kMillisecond);

void BM_BareCountResultEntry100k(benchmark::State& state)
{
    bareCount(state, "SELECT COUNT(*) FROM tbHemodialysisResultEntry", kSheets);
}
BENCHMARK(BM_BareCountResultEntry100k)->Unit(benchmark::kMillisecond);

const bool registeredLogbook =
    hdbench::registerRatio("CheckHemologbook 500k", "BM_CheckHemologbook500k", "BM_BareCountLogbook500k", 1.5);
const bool registeredSheets =
    hdbench::registerRatio("CheckHemoTBResult 100k", "BM_CheckHemoTBResult100k", "BM_BareCountResultEntry100k", 1.5);

} // namespace
