// The receivable patient list and its last-name search over a hospital of
// 1,000,000 admissions (half in-patient admissions, half outpatient visits, all
// of hemodialysis patients), two in a thousand of them still taking late
// charges. Goal: each answers in under 50 ms.

#include "BenchData.h"

#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Bump when the generated data changes shape.
constexpr const char* kDataVersion = "receivable-list-v1";
constexpr int kAdmissions = 1000000;

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    db::EmbeddedConnection conn(folder);
    auto tx = conn.transaction();
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                          .arg(kAdmissions);
    // One person per admission; 5,000 last names.
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) ") + n +
                 QStringLiteral("SELECT printf('H%07d', i), 'LAST' || (i % 5000), 'FIRST' || (i % 97), 'M' FROM n"));
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AdmDate, DcrDate, AttendingDr1, "
                                "Latecharges) ") +
                 n +
                 QStringLiteral("SELECT CAST(i AS TEXT), printf('H%07d', i), '2025-06-01 08:00:00', "
                                "'2025-06-05 10:00:00', 'D010', CASE WHEN i % 1000 = 0 THEN 1 ELSE 0 END "
                                "FROM n WHERE i % 2 = 0"));
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (Idnum, Hospnum, AdmDate, DcrDate, DoctorID1, "
                                "Latecharges) ") +
                 n +
                 QStringLiteral("SELECT i || 'B', printf('H%07d', i), '2025-06-01 08:00:00', "
                                "'2025-06-01 14:00:00', 'D011', CASE WHEN i % 1000 = 1 THEN 1 ELSE 0 END "
                                "FROM n WHERE i % 2 = 1"));
    conn.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, Hospnum, IDnum, OPDStatus) ") + n +
                 QStringLiteral("SELECT CAST(i AS TEXT), printf('H%07d', i), "
                                "CASE WHEN i % 2 = 0 THEN CAST(i AS TEXT) ELSE i || 'B' END, 'C' FROM n"));
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES "
                                "('D010', 'VILLAREAL', 'ROMEO'), ('D011', 'BERNARDO', 'LIGAYA')"));
    tx.commit();
}

struct Unit {
    std::unique_ptr<db::EmbeddedConnection> conn;

    Unit()
    {
        const QString folder = bench::generatedFolder(kDataVersion, "1,000,000 admissions", generate);
        conn = std::make_unique<db::EmbeddedConnection>(folder);
        // The pages read once before timing.
        conn->callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadReceivable_Patient"));
    }
};

Unit& unit()
{
    static Unit u;
    return u;
}

void BM_ReceivablePatientList(benchmark::State& state)
{
    Unit& u = unit();
    for (auto _ : state) {
        const db::Recordset rs =
            u.conn->callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadReceivable_Patient"));
        if (rs.recordCount() != 2 * kAdmissions / 1000)
            state.SkipWithError("the receivable admissions were not listed");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

void BM_ReceivablePatientLastNameSearch(benchmark::State& state)
{
    Unit& u = unit();
    for (auto _ : state) {
        // LAST4 begins 1,111 of the 5,000 last names.
        const db::Recordset rs = u.conn->callProcedure(
            QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadReceivable_Patient_Seach"), {"last4"});
        if (rs.isEmpty())
            state.SkipWithError("the search found nobody");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

} // namespace

BENCHMARK(BM_ReceivablePatientList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivablePatientLastNameSearch)->Unit(benchmark::kMillisecond);
