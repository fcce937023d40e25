// The assessment status search by last name over 500,000 assessment lines
// (10,000 patients of 50 lines each). Loading the window's list must take well
// under 100 ms; the status procedure must stay within 2 times bare SQLite running
// its statements.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "assessment/frmAssessStatus.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kDataVersion = "assess-status-v1";
constexpr int kRows = 500000;
constexpr int kPatients = 10000;
constexpr int kPatientRows = kRows / kPatients;
const QString kLastName = QStringLiteral("LAST04321");

using bench::Bare;
using bench::bindText;
using bench::check;

QByteArray lastName(int patient)
{
    return QByteArray("LAST") + QByteArray::number(patient).rightJustified(5, '0');
}

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    {
        Bare billing(QDir(folder).filePath(QStringLiteral("BILLING.sqlite")));
        // The name index is built by the program below, in its own letter-case order.
        billing.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; "
                     "DROP INDEX ix_tbCashAssessment_PatientName; BEGIN");
        sqlite3_stmt* s = billing.prepare(
            "INSERT INTO tbCashAssessment (TransNum, Refnum, PatientName, ItemID, RevenueID, Description, Quantity, "
            "Amount, DepartmentCode, UserID, IdNum, HospNum, DoctorID, DoctorName, TransDate, ORNumber, RecordStatus) "
            "VALUES (?1, ?2, ?3, ?4, 'LB', ?5, 1, ?6, 'KS', 'DEMO', ?7, ?8, 'D012', 'DR. OCAMPO', ?9, ?10, ?11)");
        const QDateTime base(QDate(2024, 1, 1), QTime(7, 0));
        for (int k = 0; k < kRows; ++k) {
            const int patient = int((qint64(k) * 7919) % kPatients); // a patient's lines spread over the table
            const int assessment = k / 2;
            sqlite3_bind_int(s, 1, k + 1);
            bindText(s, 2, "KS" + QByteArray::number(100000 + assessment));
            bindText(s, 3, lastName(patient) + ", FIRST M.");
            bindText(s, 4, "LB" + QByteArray::number(k % 400));
            bindText(s, 5, "EXAM NUMBER " + QByteArray::number(k % 400));
            sqlite3_bind_double(s, 6, 150 + k % 2000);
            bindText(s, 7, QByteArray::number(5000 + patient) + "B");
            bindText(s, 8, QByteArray::number(20000000 + patient));
            bindText(s, 9, base.addSecs(qint64(k) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
            if (k % 3 == 0)
                bindText(s, 10, "OR-" + QByteArray::number(k));
            else
                sqlite3_bind_null(s, 10);
            if (k % 11 == 0)
                bindText(s, 11, "R");
            else
                sqlite3_bind_null(s, 11);
            check(sqlite3_step(s), billing.db, "insert");
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        sqlite3_finalize(s);
        billing.exec("COMMIT");
    }
    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("CREATE INDEX BILLING..ix_tbCashAssessment_PatientName ON tbCashAssessment "
                             "(PatientName COLLATE NOCASE)"));
    c.execute(QStringLiteral("ANALYZE BILLING"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "500,000 assessment lines", generate);
    return folder;
}

struct Bench {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;
    assessment::frmAssessStatus* w = nullptr;

    Bench()
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
        w = new assessment::frmAssessStatus(ctx); // left to the process's end, like its widgets
        w->txtEntry->setText(kLastName);
        w->chkShowPrevious->setChecked(true);
    }
    static Bench& get()
    {
        static Bench* instance = new Bench;
        return *instance;
    }
};

void BM_AssessStatusLoad(benchmark::State& state)
{
    Bench& b = Bench::get();
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        b.w->LoadAssessmentStatus();
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    state.counters["rows"] = b.w->grdTable->rowCount();
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (b.w->grdTable->rowCount() != kPatientRows || b.messages.shown)
        state.SkipWithError("the list did not show the patient's lines");
    else if (slowestNs >= 100 * 1000 * 1000LL)
        state.SkipWithError("a load took 100 ms or more");
}

void BM_AssessStatusProcedure(benchmark::State& state)
{
    Bench& b = Bench::get();
    for (auto _ : state) {
        const db::Recordset rs =
            b.conn->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AssessmentStatusNew"),
                                  {kLastName, QStringLiteral("Y")});
        if (rs.recordCount() != kPatientRows)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

// Bare SQLite running the statements the procedure ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void BM_AssessStatusBare(benchmark::State& state)
{
    Bench& b = Bench::get();
    if (bench::replayLoop(state, dataFolder(), b.conn->handle(), [&b] {
            b.conn->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AssessmentStatusNew"),
                                  {kLastName, QStringLiteral("Y")});
        }) != kPatientRows)
        state.SkipWithError("wrong number of lines");
}

const bool kRatios = hdbench::registerRatio("assessment status procedure / bare SQLite", "BM_AssessStatusProcedure",
                                            "BM_AssessStatusBare", 2.0);

} // namespace

BENCHMARK(BM_AssessStatusLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AssessStatusProcedure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssessStatusBare)->Unit(benchmark::kMillisecond);
