// The receivable entry's "Search Patient": spKidney_SearchPatient as the clerk
// runs it, a last name typed in lower case (beyond A-Z) or the start of an
// admission number, over a patient master of a million people. A search must
// answer in under 20 ms on average: a name goes from the master's name index to
// the person's admissions, a number through the admissions' number index. The
// names searched are among the commonest (0.74% of the master each); 200,000
// in-patient admissions and 400,000 visits, 40,000 of them the unit's.

#include "BareSqlite.h"
#include "BenchData.h"

#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "db/TextFolding.h"

#include <QDir>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Bump when the generated data changes shape.
constexpr const char* kDataVersion = "receivable-search-v1";
constexpr int kPeople = 1000000;
constexpr int kInPatients = 200000;  // admissions; every tenth is the unit's
constexpr int kOutPatients = 400000; // visits; every twentieth is the unit's
constexpr double kGoalMs = 20.0;

using bench::Bare;
using bench::bindText;
using bench::kFirstNames;
using bench::kLastNames;
using bench::stepReset;

// A quarter of the people carry one of the common names (7,353 each), the
// others one of 13,824 rarer ones.
const char* const kSyllables[] = {"BA", "CA", "DA", "GA", "LA", "MA", "NA", "PA", "RA", "SA", "TA", "VA",
                                  "BE", "DE", "LE", "ME", "NE", "RE", "SI", "TI", "LO", "NO", "RO", "SU"};
constexpr int kCommonCount = int(std::size(kLastNames));
constexpr int kSyllableCount = int(std::size(kSyllables));
constexpr int kFirstCount = int(std::size(kFirstNames));

QByteArray lastName(int person)
{
    if (person % 4 == 0)
        return kLastNames[(qint64(person / 4) * 7919) % kCommonCount];
    const int h = int((qint64(person) * 2654435761LL) % (kSyllableCount * kSyllableCount * kSyllableCount));
    return QByteArray(kSyllables[h % kSyllableCount]) + kSyllables[(h / kSyllableCount) % kSyllableCount] +
           kSyllables[h / (kSyllableCount * kSyllableCount)];
}

int inPatientPerson(int k)
{
    return 1 + int((qint64(k) * 7841 + 13) % kPeople);
}
int outPatientPerson(int k)
{
    return 1 + int((qint64(k) * 6421 + 7) % kPeople);
}
QByteArray hospNum(int person)
{
    return QByteArray::number(person).rightJustified(8, '0');
}
QByteArray inPatientId(int k)
{
    return QByteArray::number(3000000 + k);
}
QByteArray outPatientId(int k)
{
    return QByteArray::number(1000000 + k) + "B";
}
bool unitsInPatient(int k)
{
    return k % 10 == 0;
}
bool unitsOutPatient(int k)
{
    return k % 20 == 0;
}

QByteArray admDate(int k)
{
    const QDateTime base(QDate(2024, 1, 1), QTime(6, 0));
    return base.addSecs(qint64(k % 700) * 86400 + (k * 37 % 720) * 60).toString(Qt::ISODate).toUtf8();
}

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    const QDir dir(folder);
    {
        Bare pd(dir.filePath(QStringLiteral("PATIENT_DATA.sqlite")));
        db::installTextFolding(pd.db); // the NOCASE indexes in the program's order
        pd.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
        sqlite3_stmt* m = pd.prepare("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) "
                                     "VALUES (?1, ?2, ?3, ?4)");
        for (int i = 1; i <= kPeople; ++i) {
            bindText(m, 1, hospNum(i));
            bindText(m, 2, lastName(i));
            bindText(m, 3, kFirstNames[(i / 3) % kFirstCount]);
            bindText(m, 4, lastName(i / 7 + 1));
            stepReset(m, pd.db);
        }
        sqlite3_finalize(m);
        sqlite3_stmt* p = pd.prepare("INSERT INTO tbPatient (Idnum, HospNum, AdmDate, DcrDate, Latecharges) "
                                     "VALUES (?1, ?2, ?3, ?3, ?4)");
        for (int k = 0; k < kInPatients; ++k) {
            bindText(p, 1, inPatientId(k));
            bindText(p, 2, hospNum(inPatientPerson(k)));
            bindText(p, 3, admDate(k));
            sqlite3_bind_int(p, 4, k % 3 == 0 ? 1 : 0);
            stepReset(p, pd.db);
        }
        sqlite3_finalize(p);
        sqlite3_stmt* o = pd.prepare("INSERT INTO tbOutPatient (Hospnum, Idnum, AdmDate, DcrDate, Latecharges) "
                                     "VALUES (?1, ?2, ?3, ?3, ?4)");
        for (int k = 0; k < kOutPatients; ++k) {
            bindText(o, 1, hospNum(outPatientPerson(k)));
            bindText(o, 2, outPatientId(k));
            bindText(o, 3, admDate(k));
            sqlite3_bind_int(o, 4, k % 3 == 0 ? 1 : 0);
            stepReset(o, pd.db);
        }
        sqlite3_finalize(o);
        pd.exec("COMMIT; ANALYZE");
    }
    {
        Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
        hd.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
        sqlite3_stmt* h = hd.prepare("INSERT INTO tbHemoMaster (HemoNum, Hospnum, IDnum, AdmDate, HemoAdmDate, "
                                     "Dcrdate, isHemoRegister) VALUES (?1, ?2, ?3, ?4, ?4, ?4, 1)");
        int hemo = 0;
        auto add = [&](const QByteArray& hosp, const QByteArray& id, const QByteArray& when) {
            bindText(h, 1, QByteArray::number(++hemo));
            bindText(h, 2, hosp);
            bindText(h, 3, id);
            bindText(h, 4, when);
            stepReset(h, hd.db);
        };
        for (int k = 0; k < kInPatients; ++k)
            if (unitsInPatient(k))
                add(hospNum(inPatientPerson(k)), inPatientId(k), admDate(k));
        for (int k = 0; k < kOutPatients; ++k)
            if (unitsOutPatient(k))
                add(hospNum(outPatientPerson(k)), outPatientId(k), admDate(k));
        sqlite3_finalize(h);
        hd.exec("COMMIT; ANALYZE");
    }
}

QString dataFolder()
{
    static const QString folder =
        bench::generatedFolder(kDataVersion, "a million people and their admissions", generate);
    return folder;
}

// The unit's admissions of the type the search must find, counted from the generator.
int expectedRows(bool inPatient, const QByteArray& lastNameOrNull, const QByteArray& idPrefix)
{
    int rows = 0;
    const int count = inPatient ? kInPatients : kOutPatients;
    for (int k = 0; k < count; ++k) {
        if (!(inPatient ? unitsInPatient(k) : unitsOutPatient(k)))
            continue;
        const QByteArray id = inPatient ? inPatientId(k) : outPatientId(k);
        const int person = inPatient ? inPatientPerson(k) : outPatientPerson(k);
        if ((!lastNameOrNull.isEmpty() && lastName(person) == lastNameOrNull) ||
            (!idPrefix.isEmpty() && id.startsWith(idPrefix)))
            ++rows;
    }
    return rows;
}

// The program's connection, kept for the whole run as a workstation keeps it.
db::EmbeddedConnection& connection()
{
    static db::EmbeddedConnection* conn = new db::EmbeddedConnection(dataFolder());
    return *conn;
}

void search(benchmark::State& state, const QString& type, const QString& text, int expected)
{
    db::EmbeddedConnection& conn = connection();
    auto call = [&] {
        return conn.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchPatient"),
                                  {type, text});
    };
    call(); // measured: the searches after a workstation's first, which reads the files into the cache
    int rows = 0;
    qint64 totalNs = 0;
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        db::Recordset rs = call();
        rows = rs.recordCount();
        for (; !rs.eof(); rs.next())
            benchmark::DoNotOptimize(rs.value(2).constData());
        const qint64 ns = t.nsecsElapsed();
        totalNs += ns;
        slowestNs = std::max(slowestNs, ns);
    }
    const double meanMs = double(totalNs) / 1e6 / double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (rows != expected)
        state.SkipWithError(("found " + std::to_string(rows) + " admissions, not " + std::to_string(expected)).c_str());
    else if (meanMs >= kGoalMs)
        state.SkipWithError(
            ("a search took " + std::to_string(meanMs) + " ms on average, the goal is under 20 ms").c_str());
}

void BM_ReceivableSearchInPatientByName(benchmark::State& state)
{
    static const int expected = expectedRows(true, "MUÑOZ", {});
    search(state, QStringLiteral("I"), QStringLiteral("muñoz"), expected);
}
BENCHMARK(BM_ReceivableSearchInPatientByName)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ReceivableSearchOutPatientByName(benchmark::State& state)
{
    static const int expected = expectedRows(false, "PEÑA", {});
    search(state, QStringLiteral("O"), QStringLiteral("peña"), expected);
}
BENCHMARK(BM_ReceivableSearchOutPatientByName)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The start of an admission number, through the admissions' number index.
void BM_ReceivableSearchByNumber(benchmark::State& state)
{
    static const int expected = expectedRows(true, {}, "30012");
    search(state, QStringLiteral("I"), QStringLiteral("30012"), expected);
}
BENCHMARK(BM_ReceivableSearchByNumber)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
