// One keystroke of the code search: the rows that begin with the typed text,
// over hospital-size master files (60,000 doctors; 60,000 other revenue items
// in 40 departments). Each search must stay far below what a typist notices.

#include "components/codefinder/CodeLists.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 60000;

struct MasterFiles {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;

    MasterFiles()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        static const QStringList names = {"SANTOS",  "REYES",  "CRUZ",       "BAUTISTA", "OCAMPO", "GARCIA",
                                          "MENDOZA", "TORRES", "VILLANUEVA", "RAMOS",    "AQUINO", "NAVARRO"};
        auto tx = conn->transaction();
        for (int i = 0; i < kRows; ++i) {
            const QString name = names.at(i % names.size()) + QString::number(i);
            conn->execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES (?, ?, ?)",
                          {QStringLiteral("D%1").arg(i, 6, 10, QLatin1Char('0')), name, QStringLiteral("JUAN")});
            conn->execute("INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, "
                          "RateA) VALUES (?, ?, ?, ?)",
                          {QStringLiteral("S%1").arg(i % 40, 2, 10, QLatin1Char('0')), QString::number(10000 + i),
                           QStringLiteral("ITEM ") + name, 100 + i % 500});
        }
        tx.commit();
    }
};

MasterFiles& files()
{
    static MasterFiles f;
    return f;
}

void search(benchmark::State& state, int list, const QString& text, const QString& section)
{
    db::Connection& c = *files().conn;
    const auto* l = components::codefinder::findCodeList(list);
    for (auto _ : state) {
        const db::Recordset rs = components::codefinder::searchRows(c, *l, text, section, 300);
        if (rs.isEmpty())
            state.SkipWithError("nothing found");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

void BM_CodeSearchDoctorsByName(benchmark::State& state)
{
    search(state, 1, QStringLiteral("vil"), QString());
}
void BM_CodeSearchDoctorsByCode(benchmark::State& state)
{
    search(state, 1, QStringLiteral("D0599"), QString());
}
void BM_CodeSearchOtherRevenueOfADepartment(benchmark::State& state)
{
    search(state, 21, QStringLiteral("ITEM TOR"), QStringLiteral("S07"));
}
void BM_CodeSearchEmptyTextFirstRows(benchmark::State& state)
{
    search(state, 1, QString(), QString());
}

} // namespace

BENCHMARK(BM_CodeSearchDoctorsByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchDoctorsByCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchOtherRevenueOfADepartment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeSearchEmptyTextFirstRows)->Unit(benchmark::kMillisecond);
