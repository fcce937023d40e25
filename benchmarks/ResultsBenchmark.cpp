// The clinical record's reads for a patient among result tables of a million
// rows each: the workbench's x-ray load (procedure and grid) and the ward-work
// components' reads, against bare SQLite running the same queries.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "components/finder/FinderDialog.h"
#include "components/wardwork/RequestList.h"
#include "components/wardwork/ResultList.h"
#include "components/wardwork/StayList.h"
#include "components/wardwork/StayResultList.h"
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
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kDataVersion = "results-v1";
constexpr int kRows = 1000000;
constexpr int kPatientRows = 100;
constexpr int kPatients = 25000;

using bench::Bare;
using bench::bindText;
using bench::check;

const QByteArray kAdmission = "888888";
const QByteArray kHospNum = "H888888";

QByteArray idOf(int k, bool mine)
{
    return mine ? kAdmission : QByteArray::number(300000 + k % kPatients);
}

void fill(const QString& file, const char* insert, const std::function<void(sqlite3_stmt*, int, bool)>& bind)
{
    Bare b(file);
    b.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = b.prepare(insert);
    for (int k = 0; k < kRows; ++k) {
        bind(s, k, k % (kRows / kPatientRows) == 0);
        check(sqlite3_step(s), b.db, "insert");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
    b.exec("COMMIT; ANALYZE");
}

QByteArray when(int k)
{
    return QDateTime(QDate(2025, 1, 1), QTime(6, 0))
        .addSecs(qint64(k) * 31)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toUtf8();
}

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    const QDir dir(folder);
    const char* sections[3] = {"XR", "UL", "CT"};
    fill(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")),
         "INSERT INTO tbKidneyRadioResult (SectionCode, TransNum, IdNum, HospNum, ExamName, TransDate, ResultDate, "
         "DoctorID, Interpretation, RecordStatus) VALUES (?1, ?2, ?3, ?4, 'CHEST PA', ?5, ?5, 'D1', ?6, '')",
         [&](sqlite3_stmt* s, int k, bool mine) {
             const QByteArray id = idOf(k, mine);
             bindText(s, 1, mine ? "XR" : sections[k % 3]);
             bindText(s, 2, "T" + QByteArray::number(k));
             bindText(s, 3, id);
             bindText(s, 4, mine ? kHospNum : "H" + id);
             bindText(s, 5, when(k));
             bindText(s, 6, "{\\rtf1\\ansi \\b FINDINGS:\\b0\\par Normal chest.\\par}");
         });
    const char* dept[3] = {"PT", "NU", "PA"};
    fill(dir.filePath(QStringLiteral("STATION.sqlite")),
         "INSERT INTO tbNurseLabResult (RequestNum, IdNum, HospNum, ResultDate, LabExamID, LabExam, SectionName, "
         "Reference, Result, RecordStatus) VALUES (?1, ?2, ?3, ?4, 'LB1', 'SERUM CREATININE', 'CHEMISTRY', ?1, '1.0', "
         "'')",
         [&](sqlite3_stmt* s, int k, bool mine) {
             const QByteArray id = idOf(k, mine);
             bindText(s, 1, "L" + QByteArray::number(k));
             bindText(s, 2, id);
             bindText(s, 3, "H" + id);
             bindText(s, 4, when(k));
         });
    fill(dir.filePath(QStringLiteral("STATION.sqlite")),
         "INSERT INTO tbNurseVitalSigns (IdNum, VitalDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, "
         "Encoder) VALUES (?1, ?2, '120/80', '36.5', '80', '18', 'NURSE')",
         [&](sqlite3_stmt* s, int k, bool mine) {
             bindText(s, 1, idOf(k, mine));
             bindText(s, 2, when(k));
         });
    fill(dir.filePath(QStringLiteral("STATION.sqlite")),
         "INSERT INTO tbNurseDeptResult (SectionCode, TransNum, IdNum, ExamName, TransDate, ResultDate, DoctorID, "
         "Interpretation, RecordStatus) VALUES (?1, ?2, ?3, 'EXAM', ?4, ?4, 'D1', 'Normal.', '')",
         [&](sqlite3_stmt* s, int k, bool mine) {
             bindText(s, 1, dept[k % 3]);
             bindText(s, 2, "D" + QByteArray::number(k));
             bindText(s, 3, idOf(k, mine));
             bindText(s, 4, when(k));
         });
    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                             "VALUES ('H888888', 'BENCH', 'MARK', 'TEST')"));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, Roomid) "
                             "VALUES ('888888', 'H888888', 'H888888', '2026-02-01 08:00:00', 'W201')"));
    c.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) "
                             "VALUES ('D1', 'READER', 'RAD', 'X')"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "result tables of a million rows", generate);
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

void BM_ResultsXrayLoad(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    for (auto _ : state) {
        b.w->Get_XrayResults();
        QCoreApplication::processEvents();
    }
    const int rows = b.w->mshflexXray->rowCount() - 1;
    state.counters["rows"] = rows;
    if (rows != kPatientRows || b.messages.shown)
        state.SkipWithError("the x-ray grid did not load the patient's results");
}
BENCHMARK(BM_ResultsXrayLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The x-ray procedure alone, on the program's connection (no grid).
void BM_ResultsXrayProcedure(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    int rows = 0;
    for (auto _ : state)
        rows = b.conn
                   ->callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spkidney_getxray"),
                                   {QString::fromLatin1(kHospNum)})
                   .recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ResultsXrayProcedure)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The ward-work components' reads of one patient, on the program's connection.
void BM_ResultsWardWorkReads(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    db::Connection& c = *b.conn;
    const QString id = QString::fromLatin1(kAdmission);
    int rows = 0;
    for (auto _ : state) {
        rows = components::RequestList::instance(b.ctx).GetRequests(c, id, QStringLiteral("4")).recordCount();
        rows += components::ResultList::instance(b.ctx).GetResults(c, id, QStringLiteral("4")).recordCount();
        rows += components::StayList::instance(b.ctx)
                    .GetConfinementPeriod(c, QString::fromLatin1(kHospNum), QDateTime())
                    .recordCount();
        for (const char* kind : {"1", "2", "3", "4"})
            rows += components::StayResultList::instance(b.ctx)
                        .GetConfinementResults(c, id, QString::fromLatin1(kind))
                        .recordCount();
    }
    state.counters["rows"] = rows;
    if (rows != 3 * kPatientRows + 1)
        state.SkipWithError("the components did not read the patient's rows");
}
BENCHMARK(BM_ResultsWardWorkReads)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Bare SQLite running what `work` ran on the program's connection (its statements recorded
// with their values, prepared once, on a connection of the program's settings, the same rows
// checked).
void bareReplay(benchmark::State& state, const std::function<void(bench::Workbench&)>& work)
{
    bench::Workbench& b = Bench::get();
    const int rows = bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] { work(b); });
    if (rows >= 0 && rows < kPatientRows)
        state.SkipWithError("bare SQLite did not read the program's rows");
}

void BM_ResultsXrayBare(benchmark::State& state)
{
    bareReplay(state, [](bench::Workbench& b) { b.w->Get_XrayResults(); });
}
BENCHMARK(BM_ResultsXrayBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ResultsWardWorkBare(benchmark::State& state)
{
    bareReplay(state, [](bench::Workbench& b) {
        db::Connection& c = *b.conn;
        const QString id = QString::fromLatin1(kAdmission);
        components::RequestList::instance(b.ctx).GetRequests(c, id, QStringLiteral("4"));
        components::ResultList::instance(b.ctx).GetResults(c, id, QStringLiteral("4"));
        components::StayList::instance(b.ctx).GetConfinementPeriod(c, QString::fromLatin1(kHospNum), QDateTime());
        for (const char* kind : {"1", "2", "3", "4"})
            components::StayResultList::instance(b.ctx).GetConfinementResults(c, id, QString::fromLatin1(kind));
    });
}
BENCHMARK(BM_ResultsWardWorkBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The load against its procedure on the program's connection (as the workbench's patient load
// is measured), and both against bare SQLite running their statements.
[[maybe_unused]] const bool kXrayRatio = hdbench::registerRatio(
    "x-ray results load / its procedure (the window's own cost)", "BM_ResultsXrayLoad", "BM_ResultsXrayProcedure", 3.0);
[[maybe_unused]] const bool kXrayBareRatio =
    hdbench::registerRatio("x-ray results load / its reads on bare SQLite (the window's own cost)",
                           "BM_ResultsXrayLoad", "BM_ResultsXrayBare", 3.0);
[[maybe_unused]] const bool kWardRatio =
    hdbench::registerRatio("ward-work reads / bare SQLite", "BM_ResultsWardWorkReads", "BM_ResultsWardWorkBare", 3.0);

} // namespace
