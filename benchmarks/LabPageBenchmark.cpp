// The workbench's laboratory page for an admission with 500 results among a
// million result rows: the list and the tabular view built together, against
// the page's reads on the program's connection and on bare SQLite.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "components/finder/FinderDialog.h"
#include "components/wardwork/ResultList.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "ui/Messages.h"
#include "workbench/frmFinal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kDataVersion = "labpage-v1";
constexpr int kRows = 1000000;
constexpr int kMine = 500;
constexpr int kPatients = 20000;

using bench::Bare;
using bench::bindText;
using bench::check;

const QByteArray kAdmission = "777777";
const char* kSections[8] = {"BLOOD CHEMISTRY", "HEMATOLOGY", "SEROLOGY", "HISTOPATHOLOGY",
                            "MICBIOLOGY",      "BLOOD BANK", "VIROLOGY", "CLINICAL MICROSCOPY"};

// Result k of the admission: 8 sections of 5 examinations, over 20 days.
void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    Bare b(QDir(folder).filePath(QStringLiteral("STATION.sqlite")));
    b.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = b.prepare("INSERT INTO tbNurseLabResult (RequestNum, IdNum, HospNum, ResultDate, LabExamID, "
                                "LabExam, SectionName, Reference, Result, Unit, NormalValues, RecordStatus) VALUES "
                                "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?1, ?8, 'mg/dL', '1 - 10', '')");
    const int stride = kRows / kMine;
    for (int k = 0; k < kRows; ++k) {
        const bool mine = k % stride == 0;
        const int n = mine ? k / stride : k;
        const QByteArray id = mine ? kAdmission : QByteArray::number(400000 + k % kPatients);
        const int exam = n % 40;
        bindText(s, 1, "L" + QByteArray::number(k));
        bindText(s, 2, id);
        bindText(s, 3, "H" + id);
        bindText(s, 4,
                 QDateTime(QDate(2026, 1, 1), QTime(6, 0))
                     .addDays(mine ? n % 20 : k % 365)
                     .addSecs(n % 3 * 3600)
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .toUtf8());
        bindText(s, 5, "LB" + QByteArray::number(exam));
        bindText(s, 6, "EXAM " + QByteArray::number(exam));
        bindText(s, 7, kSections[exam / 5]);
        bindText(s, 8, QByteArray::number(1 + n % 97 / 10.0));
        check(sqlite3_step(s), b.db, "insert");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
    b.exec("COMMIT; ANALYZE");
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "a million laboratory results", generate);
    return folder;
}

struct Bench {
    static bench::Workbench& get()
    {
        static auto* instance =
            new bench::Workbench(dataFolder(), QString::fromLatin1(kAdmission), QStringLiteral("H777777"));
        return *instance;
    }
};

void BM_LabPageLoad(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    for (auto _ : state) {
        b.w->Get_LabResults();
        QCoreApplication::processEvents();
    }
    const int rows = b.w->mshflexLab->rowCount() - 1;
    state.counters["rows"] = rows;
    state.counters["tableRows"] = b.w->mshflexLabTabular->rowCount() - 1;
    if (rows != kMine || b.w->mshflexLabTabular->rowCount() != 1 + 8 + 40 || b.messages.shown)
        state.SkipWithError("the laboratory page did not load the admission's results");
}
BENCHMARK(BM_LabPageLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The page's three reads alone on the program's connection (no grid).
void BM_LabPageReads(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    const QString id = QString::fromLatin1(kAdmission);
    int rows = 0;
    for (auto _ : state) {
        rows = components::ResultList::instance(b.ctx).GetResults(*b.conn, id, QStringLiteral("4")).recordCount();
        for (const char* p : {"sp_Nurse_GetPatient_LabResult_MaxCol", "sp_Nurse_GetPatient_LabResult_NormalValues"})
            rows += b.conn->callProcedure(QStringLiteral("STATION"), QString::fromLatin1(p), {id}).recordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LabPageReads)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Bare SQLite running the statements the page's load ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void BM_LabPageBare(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    const int rows = bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] { b.w->Get_LabResults(); });
    if (rows >= 0 && rows < kMine)
        state.SkipWithError("bare SQLite did not read the page's rows");
}
BENCHMARK(BM_LabPageBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

[[maybe_unused]] const bool kLabReadsRatio = hdbench::registerRatio(
    "laboratory page / its reads (the window's own cost)", "BM_LabPageLoad", "BM_LabPageReads", 3.0);
[[maybe_unused]] const bool kLabRatio = hdbench::registerRatio(
    "laboratory page / its reads on bare SQLite (the window's own cost)", "BM_LabPageLoad", "BM_LabPageBare", 3.0);

} // namespace
