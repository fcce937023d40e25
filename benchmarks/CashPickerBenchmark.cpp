// The cash patient picker's name search over a patient master of 1,000,000
// people (2,000 last names, one in ten a walk-in cash patient) with 60,000
// in-patient admissions and 200,000 outpatient visits. For each list kind the
// picker's search (the procedure and the grid) must answer a typed prefix in
// under 20 ms, and the procedure must stay within 2 times the bare SQLite
// reading of the same rows through the name index.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "assessment/frmCashWalkIn.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "db/TextFolding.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr const char* kDataVersion = "cash-picker-v2";
constexpr int kPeople = 1000000;
constexpr int kAdmissions = 60000;
constexpr int kVisits = 200000;
// The typed prefix (lower case, beyond A-Z) and the last name as stored.
const QString kTyped = QStringLiteral("muñoz");
const QByteArray kStored = "MUÑOZ";

using bench::Bare;
using bench::bindText;
using bench::check;

const char* const kHeads[] = {"SAN", "DELA ", "MU", "PE", "CAS", "VILLA", "RE", "GAR", "MEN", "TOR",
                              "AQ",  "NAV",   "BA", "LO", "FER", "DO",    "RA", "OR",  "SO",  "MA",
                              "CRU", "DI",    "PA", "VA", "GON", "HER",   "SI", "TA",  "LU",  "BE",
                              "CO",  "DU",    "FA", "GU", "JA",  "LA",    "NO", "PI",  "QUI", "YU"};
const char* const kTails[] = {"NTOS",  "CRUZ",  "ÑOZ",   "YES",    "TILLO", "NUEVA", "RCIA", "NDOZA", "RRES",  "UINO",
                              "ARRO",  "TISTA", "PEZ",   "NANDO",  "MINGO", "MOS",   "TIZ",  "RIANO", "NALO",  "ZON",
                              "SCUAL", "LDEZ",  "ZALES", "NANDEZ", "LVA",   "MAYO",  "NA",   "ÑA",    "GARAY", "LLO",
                              "RIN",   "BAL",   "CAL",   "DAN",    "GAS",   "HAN",   "JAS",  "KAN",   "LAS",   "MAN",
                              "NAS",   "PAS",   "QUE",   "RAS",    "SAS",   "TAS",   "UMAN", "VAS",   "WAN",   "XAS"};
constexpr int kHeadCount = int(std::size(kHeads));
constexpr int kTailCount = int(std::size(kTails));
static_assert(kHeadCount * kTailCount == 2000);
const char* const kFirstNames[] = {"JUAN", "MARIA",  "JOSE",    "ANA",    "PEDRO", "ROSA",   "MIGUEL",
                                   "LUZ",  "RAMON",  "TERESA",  "GLORIA", "NORMA", "CARMEN", "EDUARDO",
                                   "LINA", "ROBERT", "CORAZON", "ELENA",  "TOMAS", "JOSEFA"};

void stepReset(sqlite3_stmt* s, sqlite3* db)
{
    check(sqlite3_step(s), db, "insert");
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

// The last name of a person, spread over the names without a pattern that
// the walk-in numbers or the admissions would follow.
int nameOf(int person)
{
    quint32 h = quint32(person) * 2654435761u;
    h ^= h >> 15;
    return int(h % quint32(kHeadCount * kTailCount));
}

QByteArray hospNum(int person)
{
    return person % 10 == 0 ? "W" + QByteArray::number(person).rightJustified(7, '0')
                            : QByteArray::number(person).rightJustified(8, '0');
}

QByteArray when(int k)
{
    const QDateTime base(QDate(2025, 6, 1), QTime(6, 0));
    return base.addSecs(qint64(k % 200) * 86400 + (k * 37 % 720) * 60)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toUtf8();
}

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    Bare pd(QDir(folder).filePath(QStringLiteral("PATIENT_DATA.sqlite")));
    db::installTextFolding(pd.db); // the NOCASE indexes in the program's order
    pd.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* m = pd.prepare("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Age, Sex, "
                                 "SeniorCitizen) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (int i = 1; i <= kPeople; ++i) {
        const int name = nameOf(i);
        bindText(m, 1, hospNum(i));
        bindText(m, 2, QByteArray(kHeads[name / kTailCount]) + kTails[name % kTailCount]);
        bindText(m, 3, kFirstNames[(i / 3) % std::size(kFirstNames)]);
        bindText(m, 4, kHeads[(i / 7) % kHeadCount]);
        sqlite3_bind_int(m, 5, 1 + i % 90);
        bindText(m, 6, i % 2 ? "M" : "F");
        sqlite3_bind_int(m, 7, i % 90 >= 60 ? 1 : 0);
        stepReset(m, pd.db);
    }
    sqlite3_finalize(m);

    // In-patient admissions of people with numeric hospital numbers: half of
    // them discharged, one in a hundred revoked.
    sqlite3_stmt* p = pd.prepare("INSERT INTO tbPatient (Idnum, HospNum, AdmDate, DcrDate, Roomid, Recordstatus) "
                                 "VALUES (?1, ?2, ?3, ?4, 'W201', ?5)");
    for (int k = 0; k < kAdmissions; ++k) {
        int person = 1 + int((qint64(k) * 97) % kPeople);
        if (person % 10 == 0)
            ++person;
        bindText(p, 1, QByteArray::number(300000 + k));
        bindText(p, 2, hospNum(person));
        bindText(p, 3, when(k));
        if (k % 2)
            bindText(p, 4, when(k + 5));
        if (k % 100 == 0)
            bindText(p, 5, "R");
        stepReset(p, pd.db);
    }
    sqlite3_finalize(p);
    // Outpatient visits: seven in ten closed, one in fifty revoked.
    sqlite3_stmt* o = pd.prepare("INSERT INTO tbOutPatient (Hospnum, Idnum, AdmDate, DcrDate, OPDStatus) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (int k = 0; k < kVisits; ++k) {
        int person = 1 + int((qint64(k) * 389) % kPeople);
        if (person % 10 == 0)
            ++person;
        bindText(o, 1, hospNum(person));
        bindText(o, 2, QByteArray::number(100000 + k) + "B");
        bindText(o, 3, when(k));
        if (k % 10 < 7)
            bindText(o, 4, when(k + 1));
        bindText(o, 5, k % 50 == 0 ? "R" : "H");
        stepReset(o, pd.db);
    }
    sqlite3_finalize(o);
    pd.exec("COMMIT");
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "1,000,000 people with cash patients", generate);
    return folder;
}

// The picker over the generated data, created once per list kind.
struct Picker {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;
    assessment::frmCashWalkIn* w = nullptr;

    explicit Picker(const QString& type)
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
        ctx.flow.gCashSearchText = kTyped;
        ctx.patient.gPatientType = type;
        w = new assessment::frmCashWalkIn(ctx, nullptr); // left to the process's end, like its widgets
    }
};

Picker& picker(const QString& type)
{
    static std::map<QString, Picker*> all;
    Picker*& p = all[type];
    if (!p)
        p = new Picker(type);
    return *p;
}

// Rows of each kind named MUÑOZ, counted on the data as generated.
int expectedRows(const QString& kind)
{
    static std::map<QString, int> counts;
    auto it = counts.find(kind);
    if (it != counts.end())
        return it->second;
    db::EmbeddedConnection c(dataFolder());
    const QString sql =
        kind == QStringLiteral("1")
            ? QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient p JOIN PATIENT_DATA..tbMaster m ON "
                             "m.HospNum = p.HospNum WHERE m.LastName = ? AND p.DcrDate IS NULL AND "
                             "COALESCE(p.Recordstatus, '') <> 'R'")
        : kind == QStringLiteral("2")
            ? QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbMaster m ON "
                             "m.HospNum = o.Hospnum WHERE m.LastName = ? AND o.DcrDate IS NULL AND "
                             "COALESCE(o.OPDStatus, '') <> 'R'")
            : QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster m WHERE m.LastName = ? AND "
                             "substr(m.HospNum, 1, 1) = 'W'");
    const int n = c.query(sql, {QString::fromUtf8(kStored)}).at(0, 0).toInt();
    counts[kind] = n;
    return n;
}

void pickerSearch(benchmark::State& state, const QString& type, const QString& kind)
{
    Picker& p = picker(type);
    const int expected = expectedRows(kind);
    QElapsedTimer t;
    qint64 totalNs = 0;
    qint64 slowestNs = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        t.start();
        p.w->Search();
        const qint64 ns = t.nsecsElapsed();
        totalNs += ns;
        slowestNs = std::max(slowestNs, ns);
        ++runs;
    }
    state.counters["rows"] = p.w->MSHFlexCash->rowCount();
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (expected == 0 || p.w->MSHFlexCash->rowCount() != expected || p.messages.shown)
        state.SkipWithError("the picker did not list the patients named MUÑOZ");
    else if (runs && totalNs / runs >= 20 * 1000 * 1000LL)
        state.SkipWithError("a search took 20 ms or more");
}

void BM_CashPickerInPatients(benchmark::State& state)
{
    pickerSearch(state, QStringLiteral("I"), QStringLiteral("1"));
}
void BM_CashPickerOutPatients(benchmark::State& state)
{
    pickerSearch(state, QStringLiteral("O"), QStringLiteral("2"));
}
void BM_CashPickerWalkIns(benchmark::State& state)
{
    pickerSearch(state, QStringLiteral("W"), QStringLiteral("3"));
}

void procedure(benchmark::State& state, const QString& kind)
{
    db::EmbeddedConnection conn(dataFolder());
    const int expected = expectedRows(kind);
    int rows = 0;
    for (auto _ : state) {
        db::Recordset rs =
            conn.callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_Get_PTCashPatient"), {kTyped, kind});
        rows = rs.recordCount();
        for (; !rs.eof(); rs.next())
            benchmark::DoNotOptimize(rs.value(2).constData());
    }
    state.counters["rows"] = rows;
    if (expected == 0 || rows != expected)
        state.SkipWithError("the procedure did not list the patients named MUÑOZ");
}

void BM_CashPatientProcedureIn(benchmark::State& state)
{
    procedure(state, QStringLiteral("1"));
}
void BM_CashPatientProcedureOut(benchmark::State& state)
{
    procedure(state, QStringLiteral("2"));
}
void BM_CashPatientProcedureWalkIn(benchmark::State& state)
{
    procedure(state, QStringLiteral("3"));
}

// Bare SQLite running the statements the procedure ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void bare(benchmark::State& state, const QString& kind)
{
    db::EmbeddedConnection conn(dataFolder());
    const int rows = bench::replayLoop(state, dataFolder(), conn.handle(), [&] {
        conn.callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_Get_PTCashPatient"), {kTyped, kind});
    });
    if (rows >= 0 && rows != expectedRows(kind))
        state.SkipWithError("the bare replay did not read the patients named MUÑOZ");
}

void BM_CashPatientBareIn(benchmark::State& state)
{
    bare(state, QStringLiteral("1"));
}
void BM_CashPatientBareOut(benchmark::State& state)
{
    bare(state, QStringLiteral("2"));
}
void BM_CashPatientBareWalkIn(benchmark::State& state)
{
    bare(state, QStringLiteral("3"));
}

const bool kRatios = hdbench::registerRatio("cash patients, in-patients / bare SQLite", "BM_CashPatientProcedureIn",
                                            "BM_CashPatientBareIn", 2.0) &&
                     hdbench::registerRatio("cash patients, outpatients / bare SQLite", "BM_CashPatientProcedureOut",
                                            "BM_CashPatientBareOut", 2.0) &&
                     hdbench::registerRatio("cash patients, walk-ins / bare SQLite", "BM_CashPatientProcedureWalkIn",
                                            "BM_CashPatientBareWalkIn", 2.0);

} // namespace

BENCHMARK(BM_CashPickerInPatients)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashPickerOutPatients)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashPickerWalkIns)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashPatientProcedureIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashPatientProcedureOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashPatientProcedureWalkIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashPatientBareIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashPatientBareOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashPatientBareWalkIn)->Unit(benchmark::kMillisecond);
