// The workbench's request save of a 30-row laboratory order: per row the
// log-book procedure (with its ward rows), the audit line and the stat
// request, in one transaction with the request number drawn. It must take
// under 100 ms and within 3 times bare SQLite running the statements it ran.

#include "BareSqlite.h"
#include "Ratio.h"

#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "workbench/ExamRequestSave.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 30;

struct Folder {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;
    core::AppContext ctx;
    QList<workbench::ExamOrderLine> lines;

    Folder()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        ctx.session.gConnection = conn.get();
        ctx.station.gDepartmentCode = QStringLiteral("KS");
        ctx.unit.gAllowPrintRequestForm = true;
        ctx.unit.gRevenueID = QStringLiteral("HD");
        ctx.validated.gValidatedUserId = QStringLiteral("NURSE1");
        for (int i = 0; i < kRows; ++i)
            lines.append({QStringLiteral("LB"), QStringLiteral("E%1").arg(i), QStringLiteral("EXAM %1").arg(i),
                          QStringLiteral("250"), QStringLiteral("HEM"),
                          i % 2 ? QStringLiteral("Y") : QStringLiteral("N"), QStringLiteral("REMARKS"), true});
    }
};

Folder& folder()
{
    static Folder s;
    return s;
}

void BM_ExamRequestSave(benchmark::State& state)
{
    Folder& f = folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(workbench::SaveExamRequests(f.ctx, QStringLiteral("10020031"),
                                                             QStringLiteral("260140"), QStringLiteral("PATIENT"),
                                                             f.lines)
                                     .requestNumber);
}

// Bare SQLite running the statements one save ran (recorded with their values, prepared once,
// on a connection of the program's settings), each round, every statement checked.
void BM_ExamRequestSaveBare(benchmark::State& state)
{
    Folder& f = folder();
    bench::replayLoop(state, f.dir.path(), f.conn->handle(), [&] {
        workbench::SaveExamRequests(f.ctx, QStringLiteral("10020031"), QStringLiteral("260140"),
                                    QStringLiteral("PATIENT"), f.lines);
    });
}

const bool kRatio =
    hdbench::registerRatio("exam request save / bare SQLite", "BM_ExamRequestSave", "BM_ExamRequestSaveBare", 3.0);

} // namespace

BENCHMARK(BM_ExamRequestSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamRequestSaveBare)->Unit(benchmark::kMillisecond);
