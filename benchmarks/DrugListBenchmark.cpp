// One keystroke of the drug list: the items of a stock location whose name or
// code begins with the typed text, over 50,000 items in five locations. Each
// search must answer in under 20 ms.

#include "components/pharmapick/DrugListing.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 50000;

struct Stock {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;

    Stock()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        static const QStringList names = {"PARACETAMOL", "AMOXICILLIN", "EPOETIN",   "HEPARIN",   "IRON SUCROSE",
                                          "CALCIUM",     "DIALYZER",    "BLOODLINE", "GAUZE",     "SALINE",
                                          "ÑORA",        "CEFUROXIME",  "LOSARTAN",  "FUROSEMIDE"};
        static const QStringList locations = {"20", "21", "199", "200", "201"};
        auto tx = conn->transaction();
        for (int i = 0; i < kItems; ++i)
            conn->execute("INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, "
                          "SellingPriceOut) VALUES (?, ?, ?, ?, ?)",
                          {QStringLiteral("I%1").arg(i, 6, 10, QLatin1Char('0')), locations.at(i % locations.size()),
                           names.at(i % names.size()) + QStringLiteral(" %1 MG").arg(i), 10 + i % 900, 9 + i % 900});
        tx.commit();
    }
};

Stock& stock()
{
    static Stock s;
    return s;
}

void search(benchmark::State& state, const QString& location, const QString& text)
{
    db::Connection& c = *stock().conn;
    for (auto _ : state) {
        const db::Recordset rs = components::DrugListing::searchItems(c, location, text);
        if (rs.isEmpty())
            state.SkipWithError("nothing found");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

void BM_DrugListByName(benchmark::State& state)
{
    search(state, QStringLiteral("199"), QStringLiteral("hep"));
}
void BM_DrugListByNameBeyondAscii(benchmark::State& state)
{
    search(state, QStringLiteral("200"), QStringLiteral("ñor"));
}
void BM_DrugListByCode(benchmark::State& state)
{
    search(state, QStringLiteral("20"), QStringLiteral("I0499"));
}
void BM_DrugListWholeLocationFirstRows(benchmark::State& state)
{
    search(state, QStringLiteral("21"), QString());
}

} // namespace

BENCHMARK(BM_DrugListByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrugListByNameBeyondAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrugListByCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrugListWholeLocationFirstRows)->Unit(benchmark::kMillisecond);
