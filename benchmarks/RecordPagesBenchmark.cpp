// The workbench's summary of medicines built from the medicines given to an
// admission, among a unit log book of a million rows: the whole page load
// (the session context's check, the procedure, the grid) against bare SQLite
// running the indexed query once.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "components/finder/FinderDialog.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "workbench/frmFinal.h"

#include <QCoreApplication>
#include <QDir>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr const char* kDataVersion = "record-pages-v1";
constexpr int kRows = 1000000;
constexpr int kPatientRows = 100;
constexpr int kPatients = 25000;

using bench::Bare;
using bench::bindText;
using bench::check;

const QByteArray kAdmission = "777777";
const QByteArray kHospNum = "H777777";

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    Bare b(QDir(folder).filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
    b.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = b.prepare("INSERT INTO tbHemodialysisLogbook (Idnum, HospNum, ItemID, RefNum, RecordStatus, "
                                "RevenueID, ItemDescription, Dosage, RequestDate, Quantity) VALUES (?1, ?2, ?3, ?4, "
                                "?5, ?6, ?7, '1 VIAL', ?8, 1)");
    const char* departments[4] = {"PH", "CS", "LB", "HD"};
    for (int k = 0; k < kRows; ++k) {
        const bool mine = k % (kRows / kPatientRows) == 0;
        const QByteArray id = mine ? kAdmission : QByteArray::number(400000 + k % kPatients);
        bindText(s, 1, id);
        bindText(s, 2, "H" + id);
        bindText(s, 3, "IT" + QByteArray::number(k % 500));
        bindText(s, 4, "KS" + QByteArray::number(k));
        bindText(s, 5, !mine && k % 37 == 1 ? "R" : "");
        bindText(s, 6, mine ? "PH" : departments[k % 4]);
        bindText(s, 7, "MEDICINE " + QByteArray::number(k % 500));
        bindText(s, 8,
                 QDateTime(QDate(2025, 1, 1), QTime(6, 0))
                     .addSecs(qint64(k) * 29)
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .toUtf8());
        check(sqlite3_step(s), b.db, "insert");
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    b.exec("COMMIT; ANALYZE");
    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                             "VALUES ('H777777', 'BENCH', 'MARK', 'TEST')"));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, Roomid) "
                             "VALUES ('777777', 'H777777', 'H777777', '2026-02-01 08:00:00', 'W201')"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "a log book of a million rows", generate);
    return folder;
}

struct Bench {
    static bench::Workbench& get()
    {
        static auto* instance =
            new bench::Workbench(dataFolder(), QString::fromLatin1(kAdmission), QString::fromLatin1(kHospNum));
        return *instance;
    }
};

void BM_SummaryOfMedicinesLoad(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    for (auto _ : state) {
        b.w->Load_SummaryOfMedicines();
        QCoreApplication::processEvents();
    }
    const int rows = b.w->flxSummary->rowCount() - 1;
    state.counters["rows"] = rows;
    if (rows != kPatientRows || b.messages.shown)
        state.SkipWithError("the summary did not list the admission's medicines");
}
BENCHMARK(BM_SummaryOfMedicinesLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The procedure alone on the program's connection, and the session context's check.
void BM_SummaryOfMedicinesProcedure(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    int rows = 0;
    for (auto _ : state)
        rows = b.conn
                   ->callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_ListOfDrugs"),
                                   {QString::fromLatin1(kAdmission)})
                   .recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SummaryOfMedicinesProcedure)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SummaryOfMedicinesCheck(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    components::SessionContext& s = components::SessionContext::instance(b.ctx);
    for (auto _ : state)
        s.CheckSummary(QString::fromLatin1(kAdmission));
    state.counters["rows"] = s.CountSummary();
}
BENCHMARK(BM_SummaryOfMedicinesCheck)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Bare SQLite running the statements the page's load ran (recorded with their values,
// prepared once, on a connection of the program's settings, the same rows checked).
void BM_SummaryOfMedicinesBare(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    const int rows = bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] { b.w->Load_SummaryOfMedicines(); });
    if (rows >= 0 && rows < kPatientRows)
        state.SkipWithError("bare SQLite did not read the summary's rows");
}
BENCHMARK(BM_SummaryOfMedicinesBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

[[maybe_unused]] const bool kSummaryRatio =
    hdbench::registerRatio("summary of medicines load / its reads on bare SQLite (the page's own cost)",
                           "BM_SummaryOfMedicinesLoad", "BM_SummaryOfMedicinesBare", 3.0);

} // namespace
