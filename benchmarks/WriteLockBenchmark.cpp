// The embedded write lock against bare SQLite, each benchmark running the two sides in
// alternating rounds so that noise hits both:
//  - 8 processes drawing numbers in 20 ms transactions: waits and failures;
//  - 10,000 single-row transactions into an attached database: speed;
//  - writes while another process loads the 100,000-patient list: waits and refusals.
// Other processes are forks of this one that run one function and exit.
#include "BareSqlite.h"
#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kListPatients = 100000;
constexpr const char* kListDataVersion = "hd-bench-writelock-v1";

// --- Bare SQLite, set up as the embedded backend sets up its files ---------------------

struct Bare {
    sqlite3* db = nullptr;
    Bare(const QString& folder, const QStringList& attach)
    {
        const QByteArray main = QFile::encodeName(QDir(folder).filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
        if (sqlite3_open_v2(main.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw std::runtime_error("open");
        bench::projectSettings(db);
        for (const QString& name : attach) {
            const QByteArray path = QFile::encodeName(QDir(folder).filePath(name + QStringLiteral(".sqlite")));
            exec(("ATTACH DATABASE '" + QByteArray(path).replace("'", "''") + "' AS " + name.toUtf8()).constData());
            bench::projectSettings(db, name.toUtf8(), false);
        }
    }
    ~Bare() { sqlite3_close_v2(db); }
    void exec(const char* sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
        return s;
    }
    // Steps to the end; false on failure (busy after the timeout).
    static bool run(sqlite3_stmt* s)
    {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// --- Worker processes -------------------------------------------------------------------

// Draws `count` numbers of the counter row, each in a transaction held `holdMs`; writes
// (number or -1, wait in microseconds) pairs to `outFile`.
int drawWorker(const QString& folder, bool ours, const QString& counter, int count, int holdMs, const QString& outFile)
{
    std::vector<qint64> out;
    QElapsedTimer t;
    if (ours) {
        db::EmbeddedConnection c(folder);
        for (int i = 0; i < count; ++i) {
            t.start();
            try {
                auto tx = c.transaction();
                const qint64 n = db::drawNextNumber(c, "STATION..tbLockBench", "lastNo", "name = ?", {counter});
                const qint64 waited = t.nsecsElapsed() / 1000;
                ::usleep(holdMs * 1000);
                tx.commit();
                out.insert(out.end(), {n, waited});
            } catch (const db::Error&) {
                out.insert(out.end(), {-1, t.nsecsElapsed() / 1000});
            }
        }
    } else {
        Bare b(folder, {QStringLiteral("STATION")});
        sqlite3_stmt* begin = b.prepare("BEGIN IMMEDIATE");
        sqlite3_stmt* update =
            b.prepare("UPDATE STATION.tbLockBench SET lastNo = COALESCE(lastNo, 0) + 1 WHERE name = ?1");
        sqlite3_stmt* select = b.prepare("SELECT lastNo FROM STATION.tbLockBench WHERE name = ?1");
        sqlite3_stmt* commit = b.prepare("COMMIT");
        const QByteArray name = counter.toUtf8();
        sqlite3_bind_text(update, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(select, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        for (int i = 0; i < count; ++i) {
            t.start();
            qint64 n = -1;
            if (Bare::run(begin)) {
                if (Bare::run(update) && sqlite3_step(select) == SQLITE_ROW)
                    n = sqlite3_column_int64(select, 0);
                sqlite3_reset(select);
                const qint64 waited = t.nsecsElapsed() / 1000;
                ::usleep(holdMs * 1000);
                if (n < 0 || !Bare::run(commit)) {
                    n = -1;
                    sqlite3_exec(b.db, "ROLLBACK", nullptr, nullptr, nullptr);
                }
                out.insert(out.end(), {n, waited});
            } else {
                out.insert(out.end(), {-1, t.nsecsElapsed() / 1000});
            }
        }
        for (sqlite3_stmt* s : {begin, update, select, commit})
            sqlite3_finalize(s);
    }
    QFile f(outFile);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size() * sizeof(qint64)));
    return 0;
}

// Loads the patient list until the stop file appears; writes the number of loads, the
// slowest in microseconds, and the failures to `outFile`.
int loadWorker(const QString& folder, bool ours, const QString& stopFile, const QString& outFile)
{
    qint64 loads = 0, slowest = 0, failures = 0;
    QElapsedTimer t;
    std::unique_ptr<db::EmbeddedConnection> c;
    std::unique_ptr<Bare> b;
    sqlite3_stmt* query = nullptr;
    if (ours) {
        c = std::make_unique<db::EmbeddedConnection>(folder);
    } else {
        QFile res(QStringLiteral(":/database/procedures/HEMODIALYSIS/spHemo_LoadPatientList.sql"));
        if (!res.open(QIODevice::ReadOnly))
            return 3;
        b = std::make_unique<Bare>(folder, QStringList{QStringLiteral("PATIENT_DATA")});
        query = b->prepare(db::EmbeddedConnection::translate(QString::fromUtf8(res.readAll())).toUtf8().constData());
        for (int i = 1; i <= sqlite3_bind_parameter_count(query); ++i)
            sqlite3_bind_text(query, i, "", 0, SQLITE_STATIC);
    }
    while (!QFileInfo::exists(stopFile)) {
        t.start();
        qint64 rows = 0;
        if (ours) {
            try {
                rows = c->callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {"", "", ""}).recordCount();
            } catch (const db::Error&) {
                ++failures;
            }
        } else {
            int rc;
            while ((rc = sqlite3_step(query)) == SQLITE_ROW)
                ++rows;
            sqlite3_reset(query);
            if (rc != SQLITE_DONE)
                ++failures;
        }
        if (rows != kListPatients)
            ++failures;
        ++loads;
        slowest = std::max(slowest, t.nsecsElapsed() / 1000);
    }
    sqlite3_finalize(query);
    QFile f(outFile);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    const qint64 out[] = {loads, slowest, failures};
    f.write(reinterpret_cast<const char*>(out), sizeof out);
    return 0;
}

// Runs `work` in a child process, which exits with its result.
pid_t startWorker(const std::function<int()>& work)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start a worker process");
    if (pid == 0) {
        int rc = 4;
        try {
            rc = work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "worker: %s\n", e.what());
        }
        std::fflush(nullptr);
        ::_exit(rc);
    }
    return pid;
}

bool finished(pid_t pid)
{
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- 8 writers, 20 ms transactions ---------------------------------------------------------

void BM_WriteLockEightWriters(benchmark::State& state)
{
    constexpr int processes = 8, draws = 100, holdMs = 20, rounds = 4;
    QTemporaryDir dir;
    db::Schema::initialise(dir.path(), false);
    {
        db::EmbeddedConnection c(dir.path());
        c.execute("CREATE TABLE STATION..tbLockBench(name TEXT PRIMARY KEY, lastNo INTEGER)");
        c.execute("INSERT INTO STATION..tbLockBench(name, lastNo) VALUES ('ours', 0), ('bare', 0)");
    }
    struct Side {
        const char* name;
        std::vector<double> waitsMs;
        QList<qint64> numbers;
        int failures = 0;
    } sides[] = {{"ours", {}, {}, 0}, {"bare", {}, {}, 0}};
    for (auto _ : state) {
        for (int r = 0; r < 2 * rounds; ++r) {
            Side& side = sides[r % 2];
            std::vector<pid_t> pids;
            const bool oursSide = r % 2 == 0;
            const QString counter = QLatin1String(side.name);
            for (int p = 0; p < processes; ++p) {
                const QString out = dir.path() + QStringLiteral("/out-%1").arg(p);
                pids.push_back(startWorker(
                    [&, out] { return drawWorker(dir.path(), oursSide, counter, draws / rounds, holdMs, out); }));
            }
            for (int p = 0; p < processes; ++p) {
                if (!finished(pids[p]))
                    side.failures += draws / rounds;
                const QByteArray data = readAll(dir.path() + QStringLiteral("/out-%1").arg(p));
                const auto* v = reinterpret_cast<const qint64*>(data.constData());
                for (qsizetype i = 0; i + 1 < data.size() / qsizetype(sizeof(qint64)); i += 2) {
                    if (v[i] < 0)
                        ++side.failures;
                    else
                        side.numbers.append(v[i]);
                    side.waitsMs.push_back(double(v[i + 1]) / 1000.0);
                }
            }
        }
    }
    const double bound = 3.0 * (processes - 1) * holdMs;
    for (const Side& s : sides) {
        const std::string n = s.name;
        const qsizetype distinct = QSet<qint64>(s.numbers.begin(), s.numbers.end()).size();
        state.counters[n + "_p99_wait_ms"] = percentile(s.waitsMs, 0.99);
        state.counters[n + "_max_wait_ms"] = percentile(s.waitsMs, 1.0);
        state.counters[n + "_failures"] = s.failures;
        state.counters[n + "_duplicates"] = double(s.numbers.size() - distinct);
        std::fprintf(stderr,
                     "8 writers, %s: %d draws, %d failed, %lld duplicates, wait p50 %.1f ms, p99 %.1f ms, "
                     "max %.1f ms (bound %.0f ms)\n",
                     s.name, int(s.waitsMs.size()), s.failures, static_cast<long long>(s.numbers.size() - distinct),
                     percentile(s.waitsMs, 0.5), percentile(s.waitsMs, 0.99), percentile(s.waitsMs, 1.0), bound);
    }
    const Side& ours = sides[0];
    if (ours.failures || ours.numbers.size() != processes * draws ||
        QSet<qint64>(ours.numbers.begin(), ours.numbers.end()).size() != processes * draws)
        state.SkipWithError("a draw failed or a number was drawn twice");
    else if (percentile(ours.waitsMs, 0.99) > bound)
        state.SkipWithError("the 99th-percentile wait is over 3 x (8 - 1) x 20 ms");
}
BENCHMARK(BM_WriteLockEightWriters)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// --- 10,000 one-row transactions into an attached database -----------------------------------

void BM_WriteLockOneFileCommits(benchmark::State& state)
{
    constexpr int inserts = 10000, chunk = 100;
    QTemporaryDir dir;
    db::Schema::initialise(dir.path(), false);
    db::EmbeddedConnection ours(dir.path());
    ours.execute("CREATE TABLE BILLING..tbOurs(id INTEGER PRIMARY KEY, v TEXT)");
    ours.execute("CREATE TABLE BILLING..tbBare(id INTEGER PRIMARY KEY, v TEXT)");
    Bare bare(dir.path(), {QStringLiteral("BILLING")});
    sqlite3_stmt* begin = bare.prepare("BEGIN");
    sqlite3_stmt* insert = bare.prepare("INSERT INTO BILLING.tbBare(id, v) VALUES (?1, ?2)");
    sqlite3_stmt* commit = bare.prepare("COMMIT");
    const QString oursSql = QStringLiteral("INSERT INTO BILLING..tbOurs(id, v) VALUES (?, ?)");
    qint64 oursNs = 0, bareNs = 0;
    bool failed = false;
    QElapsedTimer t;
    for (auto _ : state) {
        // Chunks of each side in turn, the first side changing every time.
        for (int done = 0, k = 0; done < inserts; done += chunk, ++k) {
            for (int side = 0; side < 2; ++side) {
                t.start();
                if ((side + k) % 2 == 0) {
                    for (int i = done; i < done + chunk; ++i) {
                        auto tx = ours.transaction();
                        ours.execute(oursSql, {i, QStringLiteral("charge %1").arg(i)});
                        tx.commit();
                    }
                    oursNs += t.nsecsElapsed();
                } else {
                    for (int i = done; i < done + chunk; ++i) {
                        const QByteArray v = QStringLiteral("charge %1").arg(i).toUtf8();
                        sqlite3_bind_int(insert, 1, i);
                        sqlite3_bind_text(insert, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
                        failed = !Bare::run(begin) || !Bare::run(insert) || !Bare::run(commit) || failed;
                    }
                    bareNs += t.nsecsElapsed();
                }
            }
        }
    }
    for (sqlite3_stmt* s : {begin, insert, commit})
        sqlite3_finalize(s);
    const double speed = double(bareNs) / double(oursNs);
    state.counters["ours_us_per_insert"] = double(oursNs) / 1000.0 / inserts;
    state.counters["bare_us_per_insert"] = double(bareNs) / 1000.0 / inserts;
    state.counters["speed_vs_bare"] = speed;
    std::fprintf(stderr,
                 "10,000 one-row transactions into BILLING: ours %.0f us each, bare %.0f us each, "
                 "speed %.2f x bare (goal at least 0.9)\n",
                 double(oursNs) / 1000.0 / inserts, double(bareNs) / 1000.0 / inserts, speed);
    if (failed || ours.query("SELECT COUNT(*) FROM BILLING..tbOurs").at(0, 0).toInt() != inserts)
        state.SkipWithError("an insert failed");
    else if (speed < 0.9)
        state.SkipWithError("slower than 0.9 times bare SQLite");
}
BENCHMARK(BM_WriteLockOneFileCommits)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// --- Writes while another process loads the patient list -------------------------------------

// A data folder with 100,000 open registrations, generated on first use and kept under /tmp.
QString listFolder()
{
    static const QString folder = [] {
        const QString path = QDir::temp().filePath(QLatin1String(kListDataVersion));
        const QString marker = QDir(path).filePath(QStringLiteral("generated.ok"));
        if (QFileInfo::exists(marker)) {
            db::Schema::initialise(path, false);
            return path;
        }
        QDir(path).removeRecursively();
        db::Schema::initialise(path, false);
        Bare b(path, {QStringLiteral("PATIENT_DATA")});
        b.exec("PRAGMA main.synchronous=OFF; PRAGMA PATIENT_DATA.synchronous=OFF; BEGIN");
        const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(kListPatients) + ") ";
        const char* const inserts[] = {
            "INSERT INTO PATIENT_DATA.tbMaster(HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, "
            "CivilStatus) SELECT printf('%08d', i), 'LAST' || (i * 7919 % 997), 'FIRST' || (i % 89), "
            "'MIDDLE' || (i % 31), '1970-01-01', 50, CASE i % 2 WHEN 1 THEN 'M' ELSE 'F' END, '1' FROM n",
            "INSERT INTO PATIENT_DATA.tbOutPatient(Hospnum, Idnum, AdmDate, OPDStatus, isHemodialysis) "
            "SELECT printf('%08d', i), (100000 + i) || 'B', '2025-10-01 08:00:00', 'H', 1 FROM n WHERE i % 2 = 0",
            "INSERT INTO PATIENT_DATA.tbPatient(Idnum, HospNum, AdmDate, isHemoDialysis) "
            "SELECT CAST(5000000 + i AS TEXT), printf('%08d', i), '2025-10-01 08:00:00', 1 FROM n WHERE i % 2 = 1",
            "INSERT INTO main.tbHemoMaster(HemoNum, Hospnum, IDnum, AdmDate, HemoAdmDate, isHemoRegister) "
            "SELECT i, printf('%08d', i), CASE i % 2 WHEN 0 THEN (100000 + i) || 'B' "
            "ELSE CAST(5000000 + i AS TEXT) END, '2025-10-01 08:00:00', '2025-10-01 08:00:00', 1 FROM n"};
        for (const char* insert : inserts)
            b.exec((n + insert).c_str());
        b.exec("CREATE TABLE IF NOT EXISTS main.tbLockBench(name TEXT PRIMARY KEY, lastNo INTEGER);"
               "INSERT OR IGNORE INTO main.tbLockBench VALUES ('ours', 0), ('bare', 0);"
               "COMMIT; ANALYZE");
        QFile f(marker);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the data marker");
        return path;
    }();
    return folder;
}

void BM_WriteLockWritesDuringListLoad(benchmark::State& state)
{
    constexpr int phases = 4, phaseMs = 4000, pauseMs = 20;
    const QString folder = listFolder();
    const QString stop = folder + QStringLiteral("/stop");
    struct Side {
        const char* name;
        std::vector<double> waitsMs;
        int refusals = 0;
        qint64 loads = 0, slowestLoadUs = 0, loadFailures = 0;
    } sides[] = {{"ours", {}, 0, 0, 0, 0}, {"bare", {}, 0, 0, 0, 0}};
    db::EmbeddedConnection ours(folder);
    Bare bare(folder, {});
    sqlite3_stmt* begin = bare.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* update = bare.prepare("UPDATE main.tbLockBench SET lastNo = lastNo + 1 WHERE name = 'bare'");
    sqlite3_stmt* commit = bare.prepare("COMMIT");
    QElapsedTimer phase, t;
    for (auto _ : state) {
        for (int r = 0; r < phases; ++r) {
            Side& side = sides[r % 2];
            QFile::remove(stop);
            const pid_t loader =
                startWorker([&] { return loadWorker(folder, r % 2 == 0, stop, folder + QStringLiteral("/load-out")); });
            ::usleep(500 * 1000); // the loader under way
            phase.start();
            while (phase.elapsed() < phaseMs) {
                t.start();
                bool ok;
                if (r % 2 == 0) {
                    try {
                        db::drawNextNumber(ours, "HEMODIALYSIS..tbLockBench", "lastNo", "name = ?", {"ours"});
                        ok = true;
                    } catch (const db::Error&) {
                        ok = false;
                    }
                } else {
                    ok = Bare::run(begin) && Bare::run(update) && Bare::run(commit);
                    if (!ok)
                        sqlite3_exec(bare.db, "ROLLBACK", nullptr, nullptr, nullptr);
                }
                side.waitsMs.push_back(double(t.nsecsElapsed()) / 1e6);
                side.refusals += ok ? 0 : 1;
                ::usleep(pauseMs * 1000);
            }
            QFile(stop).open(QIODevice::WriteOnly);
            const bool clean = finished(loader);
            const QByteArray out = readAll(folder + QStringLiteral("/load-out"));
            if (!clean || out.size() != 3 * sizeof(qint64)) {
                side.loadFailures += 1;
                continue;
            }
            const auto* v = reinterpret_cast<const qint64*>(out.constData());
            side.loads += v[0];
            side.slowestLoadUs = std::max(side.slowestLoadUs, v[1]);
            side.loadFailures += v[2];
        }
    }
    for (sqlite3_stmt* s : {begin, update, commit})
        sqlite3_finalize(s);
    QFile::remove(stop);
    for (const Side& s : sides) {
        const std::string n = s.name;
        state.counters[n + "_refusals"] = s.refusals;
        state.counters[n + "_p99_write_ms"] = percentile(s.waitsMs, 0.99);
        state.counters[n + "_max_write_ms"] = percentile(s.waitsMs, 1.0);
        state.counters[n + "_loads"] = double(s.loads);
        std::fprintf(stderr,
                     "writes during list loads, %s: %d writes, %d refused, write p50 %.1f ms, p99 %.1f ms, "
                     "max %.1f ms; %lld loads of %d rows, slowest %.0f ms, %lld failed\n",
                     s.name, int(s.waitsMs.size()), s.refusals, percentile(s.waitsMs, 0.5), percentile(s.waitsMs, 0.99),
                     percentile(s.waitsMs, 1.0), static_cast<long long>(s.loads), kListPatients,
                     double(s.slowestLoadUs) / 1000.0, static_cast<long long>(s.loadFailures));
    }
    if (sides[0].refusals)
        state.SkipWithError("a write was refused during a list load");
    else if (sides[0].loadFailures || !sides[0].loads)
        state.SkipWithError("a list load failed");
}
BENCHMARK(BM_WriteLockWritesDuringListLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// --- 8 writers without a hold, against an ideal FIFO queue of the same service times ---------

// Runs `count` one-row transactions; writes (asked, acquired, done) monotonic nanoseconds of
// each to `outFile`.
int queueWorker(const QString& folder, int count, const QString& outFile)
{
    std::vector<qint64> out;
    out.reserve(size_t(count) * 3);
    const auto now = [] {
        struct timespec ts;
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    };
    db::EmbeddedConnection c(folder);
    const QString update = QStringLiteral("UPDATE STATION..tbLockBench SET lastNo = lastNo + 1 WHERE name = ?");
    for (int i = 0; i < count; ++i) {
        const qint64 asked = now();
        auto tx = c.transaction();
        const qint64 acquired = now();
        c.execute(update, {QStringLiteral("queue")});
        tx.commit();
        out.insert(out.end(), {asked, acquired, now()});
    }
    QFile f(outFile);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size() * sizeof(qint64)));
    return 0;
}

// The first `cores` processors this process may use, for it and its children.
bool pinTo(int cores, cpu_set_t* previous)
{
    if (::sched_getaffinity(0, sizeof *previous, previous) != 0)
        return false;
    cpu_set_t set;
    CPU_ZERO(&set);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
        if (CPU_ISSET(cpu, previous)) {
            CPU_SET(cpu, &set);
            ++taken;
        }
    return taken == cores && ::sched_setaffinity(0, sizeof set, &set) == 0;
}

double median(std::vector<double> v)
{
    return percentile(std::move(v), 0.5);
}

// Each round: 8 processes run their transactions at once, no hold; the queue is compared with
// an ideal FIFO queue serving the same transactions back to back in the order they were
// served: its length is the sum of the service times, and each transaction waits there for
// the service of the 7 served before it.
void BM_WriteLockQueueNoHold(benchmark::State& state)
{
    const int cores = int(state.range(0));
    constexpr int processes = 8, perProcess = 40, rounds = 9;
    QTemporaryDir dir;
    db::Schema::initialise(dir.path(), false);
    {
        db::EmbeddedConnection c(dir.path());
        c.execute("CREATE TABLE STATION..tbLockBench(name TEXT PRIMARY KEY, lastNo INTEGER)");
        c.execute("INSERT INTO STATION..tbLockBench(name, lastNo) VALUES ('queue', 0)");
    }
    cpu_set_t previous;
    if (!pinTo(cores, &previous)) {
        state.SkipWithError("not enough processors to pin to");
        return;
    }
    std::vector<double> throughput, p99, serviceMs;
    bool failed = false;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            std::vector<pid_t> pids;
            for (int p = 0; p < processes; ++p) {
                const QString out = dir.path() + QStringLiteral("/queue-%1").arg(p);
                pids.push_back(startWorker([&, out] { return queueWorker(dir.path(), perProcess, out); }));
            }
            struct Tx {
                qint64 asked, acquired, done;
            };
            std::vector<Tx> all;
            for (int p = 0; p < processes; ++p) {
                failed = !finished(pids[p]) || failed;
                const QByteArray data = readAll(dir.path() + QStringLiteral("/queue-%1").arg(p));
                const auto* v = reinterpret_cast<const qint64*>(data.constData());
                // The first transaction of each process opens its connection's lock file: left out.
                for (qsizetype i = 3; i + 2 < data.size() / qsizetype(sizeof(qint64)); i += 3)
                    all.push_back({v[i], v[i + 1], v[i + 2]});
            }
            if (all.size() != size_t(processes * (perProcess - 1))) {
                failed = true;
                continue;
            }
            std::sort(all.begin(), all.end(), [](const Tx& a, const Tx& b) { return a.acquired < b.acquired; });
            qint64 first = all.front().asked, last = 0, busy = 0;
            std::vector<double> waits, ideal;
            std::vector<qint64> service;
            for (const Tx& t : all) {
                first = std::min(first, t.asked);
                last = std::max(last, t.done);
                service.push_back(t.done - t.acquired);
                busy += service.back();
                waits.push_back(double(t.acquired - t.asked));
            }
            for (size_t k = 0; k < all.size(); ++k) {
                qint64 ahead = 0;
                for (size_t j = k >= size_t(processes - 1) ? k - (processes - 1) : 0; j < k; ++j)
                    ahead += service[j];
                ideal.push_back(double(ahead));
            }
            throughput.push_back(double(busy) / double(last - first));
            p99.push_back(percentile(waits, 0.99) / std::max(1.0, percentile(ideal, 0.99)));
            serviceMs.push_back(double(busy) / double(all.size()) / 1e6);
        }
    }
    ::sched_setaffinity(0, sizeof previous, &previous);
    const double minThroughput = *std::min_element(throughput.begin(), throughput.end());
    const double minP99 = *std::min_element(p99.begin(), p99.end());
    state.counters["throughput_vs_ideal"] = median(throughput);
    state.counters["p99_wait_vs_ideal"] = median(p99);
    state.counters["service_ms"] = median(serviceMs);
    std::fprintf(stderr,
                 "8 writers, no hold, %d cores, service %.2f ms: throughput %.2f x an ideal FIFO queue (min %.2f, "
                 "goal at least 0.9), p99 wait %.2f x (min %.2f, goal at most 1.3), %d rounds\n",
                 cores, median(serviceMs), median(throughput), minThroughput, median(p99), minP99, rounds);
    if (failed)
        state.SkipWithError("a writer failed");
}
BENCHMARK(BM_WriteLockQueueNoHold)->Arg(2)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
