// The embedded gateway against SQLite's own API: reading 100,000 rows.
#include "BareSqlite.h"
#include "Ratio.h"

#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;
const char* const kSelect = "SELECT id, name, amount, day FROM tbBench";

// A data folder with one table of kRows rows, built once.
struct BenchData {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;

    BenchData()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        conn->execute("CREATE TABLE tbBench(id INTEGER PRIMARY KEY, name TEXT, amount REAL, day DATE)");
        auto tx = conn->transaction();
        const QDate first(2020, 1, 1);
        for (int i = 0; i < kRows; ++i)
            conn->execute("INSERT INTO tbBench(id, name, amount, day) VALUES (?, ?, ?, ?)",
                          {i, QStringLiteral("PATIENT %1 DELA CRUZ").arg(i), i * 1.25, first.addDays(i % 3650)});
        tx.commit();
    }
};

BenchData& data()
{
    static BenchData d;
    return d;
}

void BM_GatewaySelect100k(benchmark::State& state)
{
    db::Connection& c = *data().conn;
    for (auto _ : state) {
        db::Recordset rs = c.query(QString::fromLatin1(kSelect));
        const int columns = rs.fieldCount();
        for (; !rs.eof(); rs.next())
            for (int i = 0; i < columns; ++i) {
                const QVariant v = rs.value(i);
                benchmark::DoNotOptimize(v.constData());
            }
        if (rs.recordCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_GatewaySelect100k)->Unit(benchmark::kMillisecond);

struct BareRow {
    qint64 id;
    QString name;
    double amount;
    QDate day;
};

QDate bareDate(const unsigned char* s, int n)
{
    if (n < 10)
        return {};
    auto num = [s](int at, int len) {
        int v = 0;
        for (int i = 0; i < len; ++i)
            v = v * 10 + (s[at + i] - '0');
        return v;
    };
    return QDate(num(0, 4), num(5, 2), num(8, 2));
}

void BM_BareSelect100k(benchmark::State& state)
{
    sqlite3* db = nullptr;
    const QByteArray path = (data().dir.path() + QStringLiteral("/HEMODIALYSIS.sqlite")).toUtf8();
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr); // as the gateway
    bench::projectSettings(db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<BareRow> rows;
        rows.reserve(kRows); // as the gateway sizes its result from the last run
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            rows.push_back({sqlite3_column_int64(stmt, 0),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                              sqlite3_column_bytes(stmt, 1)),
                            sqlite3_column_double(stmt, 2),
                            bareDate(sqlite3_column_text(stmt, 3), sqlite3_column_bytes(stmt, 3))});
        }
        sqlite3_reset(stmt);
        for (const BareRow& r : rows)
            benchmark::DoNotOptimize(&r);
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSelect100k)->Unit(benchmark::kMillisecond);

const bool registered = hdbench::registerRatio("gateway select 100k", "BM_GatewaySelect100k", "BM_BareSelect100k", 1.5);

} // namespace
