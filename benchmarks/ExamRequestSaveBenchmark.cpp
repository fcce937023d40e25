// The workbench's request save of a 30-row laboratory order: per row the
// log-book procedure (with its ward rows), the audit line and the stat
// request, in one transaction with the request number drawn. It must take
// under 100 ms and within 3 times the bare inserts of the same rows.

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

void BM_ExamRequestSaveBare(benchmark::State& state)
{
    Folder& f = folder();
    db::Connection& c = *f.conn;
    for (auto _ : state) {
        auto tx = c.transaction();
        for (const auto& l : f.lines) {
            c.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (HospNum, Idnum, ItemID, Amount, "
                                     "RevenueID, UserID, ItemDescription, StatFlag, RefNum) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("10020031"), QStringLiteral("260140"), l.code, 250, l.dept,
                       QStringLiteral("NURSE1"), l.description, l.stat, QStringLiteral("HD1")});
            c.execute(
                QStringLiteral("INSERT INTO CLINICAL_AREA..tbUserLogs (DeptID, UserID, Remarks) VALUES (?, ?, ?)"),
                {QStringLiteral("HD"), QStringLiteral("NURSE1"), l.description});
            c.execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (ExamID, SectionID, UserID, Stat) "
                                     "VALUES (?, ?, ?, ?)"),
                      {l.code, l.section, QStringLiteral("NURSE1"), l.stat});
        }
        tx.commit();
    }
}

const bool kRatio =
    hdbench::registerRatio("exam request save / bare inserts", "BM_ExamRequestSave", "BM_ExamRequestSaveBare", 3.0);

} // namespace

BENCHMARK(BM_ExamRequestSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamRequestSaveBare)->Unit(benchmark::kMillisecond);
