// The nurse workbench's patient load as a nurse waits for it: from the timer's
// tick to the filled banner and request lists, for a patient with 200 requests
// in a ward log book of a million rows, against the bare SQLite reading of the
// three lists.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "components/finder/FinderDialog.h"
#include "components/wardwork/RequestList.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "ui/Messages.h"
#include "workbench/ExamOrders.h"
#include "workbench/frmFinal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kDataVersion = "workbench-v1";
constexpr int kRows = 1000000;
constexpr int kPatientRows = 200; // the patient's: pending, processed and resulted in turn
constexpr int kAdmissions = 25000;

using bench::Bare;
using bench::bindText;
using bench::check;

const QByteArray kPatient = "777777";

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    const QDir dir(folder);
    Bare st(dir.filePath(QStringLiteral("STATION.sqlite")));
    st.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = st.prepare(
        "INSERT INTO tbNurseLogBook (idnum, hospnum, ItemID, RevenueID, ItemName, Quantity, Requestdate, RequestBy, "
        "ProcessDate, ProcessBy, ResultDate, ResultBy, RecordStatus) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, 'NURSE', ?7, ?8, ?9, ?10, '')");
    const QDateTime base(QDate(2025, 6, 1), QTime(6, 0));
    for (int k = 0; k < kRows; ++k) {
        const bool mine = k % (kRows / kPatientRows) == 0;
        const QByteArray id = mine ? kPatient : QByteArray::number(100000 + k % kAdmissions);
        const QDateTime at = base.addSecs(qint64(k) * 17);
        const QByteArray when = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        const QByteArray later = at.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        const int state = k % 3; // 0 pending, 1 processed, 2 resulted
        bindText(s, 1, id);
        bindText(s, 2, "H" + id);
        bindText(s, 3, "LB" + QByteArray::number(k % 400));
        bindText(s, 4, k % 2 ? "LB" : "XR");
        bindText(s, 5, "EXAMINATION NUMBER " + QByteArray::number(k % 400));
        bindText(s, 6, when);
        if (state >= 1) {
            bindText(s, 7, later);
            bindText(s, 8, "TECH");
        }
        if (state == 2) {
            bindText(s, 9, later);
            bindText(s, 10, "DR. READER");
        }
        check(sqlite3_step(s), st.db, "insert");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
    st.exec("COMMIT; ANALYZE");

    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                             "Age, BirthDate) VALUES ('H777777', 'BENCH', 'MARK', 'TEST', 'M', 50, '1976-01-01')"));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, Roomid) "
                             "VALUES ('777777', 'H777777', 'H777777', '2026-02-01 08:00:00', 'W201')"));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbpatient2 (idnum, DietID) VALUES ('777777', '02')"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "a ward log book of 1,000,000 rows", generate);
    return folder;
}

struct Bench {
    static bench::Workbench& get()
    {
        // Left to the process's end, like its widgets.
        static auto* instance =
            new bench::Workbench(dataFolder(), QString::fromLatin1(kPatient), QStringLiteral("H777777"));
        return *instance;
    }
};

void BM_WorkbenchPatientLoad(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        b.w->Timer1_Timer();
        QCoreApplication::processEvents(); // the banner and lists painted
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    int rows = 0;
    for (int i = 0; i < 3; ++i)
        rows += b.w->mshflexProcessed[i]->rowCount() - 1;
    state.counters["rows"] = rows;
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (rows != kPatientRows || b.messages.shown || b.w->txtPatient->text() != QStringLiteral("BENCH ,MARK TEST"))
        state.SkipWithError("the workbench did not load the patient and his requests");
    else if (slowestNs >= 200 * 1000 * 1000LL)
        state.SkipWithError("a load took 200 ms or more");
}
BENCHMARK(BM_WorkbenchPatientLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same reads without the window: the visit and diet rows, the patient
// finder's admission and patient master, and the three request lists, on the
// program's connection.
void BM_WorkbenchBareQueries(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    db::Connection& c = *b.conn;
    const QString id = QString::fromLatin1(kPatient);
    components::RequestList& list = components::RequestList::instance(b.ctx);
    int rows = 0;
    for (auto _ : state) {
        auto reading = c.transaction(db::TransactionMode::Deferred);
        benchmark::DoNotOptimize(
            c.firstRows(QStringLiteral("select * from patient_data..tboutpatient where idnum = ?"), 1, {id}));
        benchmark::DoNotOptimize(b.finder.ValidateAdmission(id));
        benchmark::DoNotOptimize(b.finder.PatientMaster().LoadPatient(QStringLiteral("H777777")));
        benchmark::DoNotOptimize(c.firstRows(
            QStringLiteral("SELECT tbCoDiet.Diet, tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                           "WHERE tbpatient2.Idnum = ?"),
            1, {id}));
        rows = 0;
        for (const char* kind : {"2", "1", "3"})
            rows += list.GetRequests(c, id, QString::fromLatin1(kind)).recordCount();
        reading.commit();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WorkbenchBareQueries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Bare SQLite running the statements one tick's load ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void BM_WorkbenchBare(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    const int rows = bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] {
        b.w->Timer1_Timer();
        QCoreApplication::processEvents();
    });
    if (rows >= 0 && rows < kPatientRows)
        state.SkipWithError("bare SQLite did not read the patient's requests");
}
BENCHMARK(BM_WorkbenchBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

[[maybe_unused]] const bool kRatio =
    hdbench::registerRatio("workbench patient load / its queries (the window's own cost)", "BM_WorkbenchPatientLoad",
                           "BM_WorkbenchBareQueries", 3.0);
[[maybe_unused]] const bool kBareRatio =
    hdbench::registerRatio("workbench patient load / its reads on bare SQLite (the window's own cost)",
                           "BM_WorkbenchPatientLoad", "BM_WorkbenchBare", 3.0);

// A click on an exam line: the pending check and the price look-up through
// the ward's procedures, for the patient of a ward log book of a million rows,
// against bare SQLite running the same statements.
const QString kExam = QStringLiteral("LB0"); // requested (pending, processed, resulted) under "XR"

void addExamPrice(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbcoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, "
                             "RateE, RateF, RateG, Status, Common) SELECT ?, 'BENCH EXAM', 350, 360, 370, 380, 390, "
                             "400, 340, 'A', 'Y' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoXrayExam WHERE "
                             "XrayExamID = ?)"),
              {kExam, kExam});
}

void BM_OrderClickChecks(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    db::Connection& c = *b.conn;
    addExamPrice(c);
    const QString id = QString::fromLatin1(kPatient);
    qint64 slowestNs = 0;
    QElapsedTimer t;
    bool found = true;
    for (auto _ : state) {
        t.start();
        const std::optional<QString> pending = workbench::PendingRequestDate(c, id, kExam, QStringLiteral("XR"));
        const QString amount = workbench::ExamAmount(c, QStringLiteral("XR"), QStringLiteral("A"), kExam);
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
        found = found && pending && amount == QStringLiteral(" 350");
    }
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (!found)
        state.SkipWithError("the pending request or the price was not found");
    else if (slowestNs >= 10 * 1000 * 1000LL)
        state.SkipWithError("a click's checks took 10 ms or more");
}
BENCHMARK(BM_OrderClickChecks)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Bare SQLite running the statements the two checks ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void BM_OrderClickBareQueries(benchmark::State& state)
{
    bench::Workbench& b = Bench::get();
    db::Connection& c = *b.conn;
    addExamPrice(c);
    const QString id = QString::fromLatin1(kPatient);
    if (bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] {
            workbench::PendingRequestDate(c, id, kExam, QStringLiteral("XR"));
            workbench::ExamAmount(c, QStringLiteral("XR"), QStringLiteral("A"), kExam);
        }) < 2)
        state.SkipWithError("the pending request or the price was not read");
}
BENCHMARK(BM_OrderClickBareQueries)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

[[maybe_unused]] const bool kOrderRatio =
    hdbench::registerRatio("exam order click checks", "BM_OrderClickChecks", "BM_OrderClickBareQueries", 2.0);

} // namespace
