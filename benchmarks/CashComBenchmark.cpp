// The cash communication list over 100,000 paid lines (20,000 references of
// five lines each): opening the window with the whole list and searching it by
// a patient's name must take well under a second; the list and search
// procedures must stay within 2 times the bare SQLite reading of the same lines.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "assessment/frmCashCom.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kDataVersion = "cash-com-v1";
constexpr int kRows = 100000;
constexpr int kPatients = 5000;
const QString kName = QStringLiteral("LAST01234");

using bench::Bare;
using bench::bindText;
using bench::check;

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    {
        Bare billing(QDir(folder).filePath(QStringLiteral("BILLING.sqlite")));
        billing.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; "
                     "DROP INDEX ix_tbCashCommunication_PatientName; DROP INDEX ix_tbCashCommunication_refnum; BEGIN");
        sqlite3_stmt* s = billing.prepare(
            "INSERT INTO tbCashCommunication (refnum, idnum, HospNum, PatientName, RevenueID, ItemID, Description, "
            "Quantity, Amount) VALUES (?1, ?2, ?3, ?4, '', ?5, ?6, 1, ?7)");
        for (int k = 0; k < kRows; ++k) {
            const int patient = int((qint64(k / 5) * 7919) % kPatients);
            bindText(s, 1, "OR" + QByteArray::number(100000 + k / 5));
            bindText(s, 2, QByteArray::number(5000 + patient) + "B");
            bindText(s, 3, QByteArray::number(20000000 + patient));
            bindText(s, 4, "LAST" + QByteArray::number(patient).rightJustified(5, '0') + ", FIRST M.");
            bindText(s, 5, QByteArray::number(4600 + k % 40));
            bindText(s, 6, "PAID EXAM NUMBER " + QByteArray::number(k % 40));
            sqlite3_bind_double(s, 7, 150 + k % 2000);
            check(sqlite3_step(s), billing.db, "insert");
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        sqlite3_finalize(s);
        billing.exec("COMMIT");
    }
    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("CREATE INDEX BILLING..ix_tbCashCommunication_PatientName ON tbCashCommunication "
                             "(PatientName COLLATE NOCASE)"));
    c.execute(QStringLiteral("CREATE INDEX BILLING..ix_tbCashCommunication_refnum ON tbCashCommunication (refnum)"));
    c.execute(QStringLiteral("ANALYZE BILLING"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "100,000 paid lines", generate);
    return folder;
}

struct Bench {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;

    Bench()
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
    }
    static Bench& get()
    {
        static Bench* instance = new Bench;
        return *instance;
    }
};

void BM_CashComOpenAndSearch(benchmark::State& state)
{
    Bench& b = Bench::get();
    qint64 slowestNs = 0;
    int listed = 0;
    int found = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        assessment::frmCashCom w(b.ctx);
        w.Form_Load();
        listed = w.MSHFlexCashcom->rowCount();
        w.txtSearch->setText(kName);
        w.txtSearch_Enter();
        found = w.MSHFlexCashcom->rowCount();
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    state.counters["listed"] = listed;
    state.counters["found"] = found;
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (listed != kRows || found == 0 || b.messages.shown)
        state.SkipWithError("the list or the search did not show the lines");
    else if (slowestNs >= 1000 * 1000 * 1000LL)
        state.SkipWithError("opening and searching took a second or more");
}

void BM_CashComProcedures(benchmark::State& state)
{
    Bench& b = Bench::get();
    for (auto _ : state) {
        const db::Recordset all =
            b.conn->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_HemoCashList"), {});
        const db::Recordset some = b.conn->callProcedure(QStringLiteral("Hemodialysis"),
                                                         QStringLiteral("spKidney_HemoSearchCashList"), {kName});
        if (all.recordCount() != kRows || some.recordCount() == 0)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(some.recordCount());
    }
}

// Bare SQLite running the statements the two procedures ran (recorded with their values,
// prepared once, on a connection of the program's settings, the same rows checked).
void BM_CashComBare(benchmark::State& state)
{
    Bench& b = Bench::get();
    if (bench::replayLoop(state, dataFolder(), b.conn->handle(), [&b] {
            b.conn->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_HemoCashList"), {});
            b.conn->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_HemoSearchCashList"),
                                  {kName});
        }) < kRows)
        state.SkipWithError("wrong number of lines");
}

const bool kRatios = hdbench::registerRatio("cash communication procedures / bare SQLite", "BM_CashComProcedures",
                                            "BM_CashComBare", 2.0);

} // namespace

BENCHMARK(BM_CashComOpenAndSearch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashComProcedures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashComBare)->Unit(benchmark::kMillisecond);
