// The posted-charges list of one admission (its 50 lines, a package among
// them) over a unit that holds 1,000,000 charging rows: the component's read
// and gathering against bare SQLite running the statements it ran (recorded
// with their values, prepared once, the same rows checked) on a connection of
// the program's settings. Goals: under 50 ms, and within 2 times bare SQLite.

#include "BareSqlite.h"
#include "Ratio.h"

#include "charges/ChargeCancellation.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 1000000;
struct Unit {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;
    core::AppContext ctx;

    Unit()
    {
        db::Schema::initialise(dir.path(), true);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        auto tx = conn->transaction();
        // 20,000 admissions of 50 lines each; every tenth line a package item.
        conn->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, "
                                     "ItemID, Description, Quantity, Amount, TransDate, UserID, Status, LineNo, "
                                     "PackageCode, PackageName) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "SELECT 'H' || (i % 5000), 'A' || (i % 20000), 'X' || (i % 20000) || '-' || "
                                     "(i / 200000), 'KS', '100' || (i % 4), 'ITEM', 1, 2900, "
                                     "'2025-01-01 08:00:00', 'DEMO', '', i / 20000, "
                                     "CASE WHEN i % 10 = 0 THEN 'PK01' ELSE NULL END, "
                                     "CASE WHEN i % 10 = 0 THEN 'PACK' ELSE NULL END FROM n")
                          .arg(kRows));
        tx.commit();
        ctx.session.gConnection = conn.get();
        ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        // The statements prepared and the pages read once before timing.
        charges::ListPostedCharges(ctx, QStringLiteral("A777"), QStringLiteral("HP"));
    }
};

Unit& unit()
{
    static Unit u;
    return u;
}

void BM_ChargeList(benchmark::State& state)
{
    Unit& u = unit();
    for (auto _ : state) {
        const auto lines = charges::ListPostedCharges(u.ctx, QStringLiteral("A777"), QStringLiteral("HP"));
        if (lines.size() < 40)
            state.SkipWithError("the admission's lines were not listed");
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_ChargeListBare(benchmark::State& state)
{
    Unit& u = unit();
    const int rows = bench::replayLoop(state, u.dir.path(), u.conn->handle(), [&] {
        charges::ListPostedCharges(u.ctx, QStringLiteral("A777"), QStringLiteral("HP"));
    });
    if (rows >= 0 && rows < 40)
        state.SkipWithError("bare SQLite did not read the list's rows");
}

const bool kRatio = hdbench::registerRatio("charge list / bare SQLite", "BM_ChargeList", "BM_ChargeListBare", 2.0);

} // namespace

BENCHMARK(BM_ChargeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeListBare)->Unit(benchmark::kMillisecond);
