// The look-ups of one Enter in the request entries over 100,000 items in five
// locations: the drug list's name search at the pharmacy and the stock read of
// an item. Each must answer in under 20 ms and within 2 times bare SQLite running
// the statements the program ran (recorded with their values, prepared once, on a
// connection of the program's settings, the same rows checked).

#include "BareSqlite.h"
#include "Ratio.h"

#include "components/pharmapick/DrugListing.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "requests/RequestGrid.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kItems = 100000;

struct Items {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;

    Items()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        static const QStringList names = {"PARACETAMOL", "AMOXICILLIN", "EPOETIN", "HEPARIN", "IRON SUCROSE",
                                          "CALCIUM",     "DIALYZER",    "GAUZE",   "ÑORA",    "LOSARTAN"};
        static const QStringList locations = {"20", "21", "199", "200", "201"};
        auto tx = conn->transaction();
        for (int i = 0; i < kItems; ++i) {
            const QString code = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            const QString at = locations.at(i % locations.size());
            conn->execute(
                "INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, "
                "SellingPriceOut, Status) VALUES (?, ?, ?, ?, ?, 0)",
                {code, at, names.at(i % names.size()) + QStringLiteral(" %1 MG").arg(i), 10 + i % 900, 9 + i % 900});
            conn->execute("INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand) VALUES (?, ?, ?)",
                          {code, at, i % 50});
        }
        tx.commit();
    }
};

Items& items()
{
    static Items s;
    return s;
}

void BM_RequestNameSearch(benchmark::State& state)
{
    db::Connection& c = *items().conn;
    for (auto _ : state) {
        const db::Recordset rs = components::DrugListing::searchItems(c, QStringLiteral("20"), QStringLiteral("cal"));
        if (rs.isEmpty())
            state.SkipWithError("nothing found");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

void BM_RequestNameSearchBare(benchmark::State& state)
{
    Items& it = items();
    const int rows = bench::replayLoop(state, it.dir.path(), it.conn->handle(), [&] {
        components::DrugListing::searchItems(*it.conn, QStringLiteral("20"), QStringLiteral("cal"));
    });
    if (rows == 0)
        state.SkipWithError("bare SQLite found nothing");
}

constexpr int kStockCodes = 200; // the items whose stock both sides read in turn

QString stockCode(int i)
{
    return QStringLiteral("%1").arg((i % kStockCodes) * 5, 6, 10, QLatin1Char('0'));
}

void BM_RequestStockRead(benchmark::State& state)
{
    db::Connection& c = *items().conn;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(requests::StockOnHand(c, stockCode(i++), QStringLiteral("20")));
    }
}

void BM_RequestStockReadBare(benchmark::State& state)
{
    Items& it = items();
    db::EmbeddedConnection owner(it.dir.path()); // the program's settings, used bare
    std::vector<std::unique_ptr<bench::Replay>> replays;
    for (int i = 0; i < kStockCodes; ++i)
        replays.push_back(std::make_unique<bench::Replay>(owner.handle(), bench::record(it.conn->handle(), [&] {
                                                              requests::StockOnHand(*it.conn, stockCode(i),
                                                                                    QStringLiteral("20"));
                                                          })));
    bool same = true;
    int i = 0;
    for (auto _ : state)
        same = replays[size_t(i++ % kStockCodes)]->run() && same;
    if (!same)
        state.SkipWithError("bare SQLite did not read the stock rows");
}

const bool kRatios =
    hdbench::registerRatio("request name search / bare SQLite", "BM_RequestNameSearch", "BM_RequestNameSearchBare",
                           2.0) &&
    hdbench::registerRatio("request stock read / bare SQLite", "BM_RequestStockRead", "BM_RequestStockReadBare", 2.0);

} // namespace

BENCHMARK(BM_RequestNameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestNameSearchBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestStockRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RequestStockReadBare)->Unit(benchmark::kMicrosecond);
