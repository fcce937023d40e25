// The posted medicines of one admission as the returns window opens their list:
// a stock card of 2,000,000 lines, the admission's 200 (medicines and supplies,
// issued, adjusted and returned). The window's opening (particulars, list,
// totals, senior flag) must take well under 100 ms; the list read through the
// drug component must stay within 2 times the bare SQLite reading of the same rows.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "components/pharmapick/DrugItem.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "requests/frmListPosted.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kDataVersion = "posted-list-v1";
constexpr int kRows = 2000000;
constexpr int kPatientRows = 200;
constexpr int kAdmissions = 40000;
const QByteArray kPatient = "777777";

using bench::Bare;
using bench::bindText;
using bench::check;

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    Bare inv(QDir(folder).filePath(QStringLiteral("INVENTORY.sqlite")));
    inv.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = inv.prepare(
        "INSERT INTO tbInvStockCard (IdNum, HospNum, ItemID, RefNum, TransDate, Quantity, Amount, RevenueID, "
        "LocationID, TransType, CardKind, CreditMemoNum, Description, UserID) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 'NURSE')");
    const QDateTime base(QDate(2025, 6, 1), QTime(6, 0));
    for (int k = 0; k < kRows; ++k) {
        const bool mine = k % (kRows / kPatientRows) == 0;
        const QByteArray id = mine ? kPatient : QByteArray::number(100000 + k % kAdmissions);
        const int j = mine ? k / (kRows / kPatientRows) : k; // the admission's lines alternate in kind
        const bool medicine = mine ? j % 2 == 0 : (k / 7) % 2 == 0;
        const int kind = (j / 2) % 10; // 0 returned, 1 adjusted, else issued
        bindText(s, 1, id);
        bindText(s, 2, "H" + id);
        bindText(s, 3, (medicine ? "00" : "21") + QByteArray::number(1000 + k % 800));
        bindText(s, 4, "C" + QByteArray::number(k / 5) + "K");
        bindText(s, 5, base.addSecs(qint64(k) * 13).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
        sqlite3_bind_int(s, 6, kind == 0 ? 1 : kind == 1 ? 0 : -(1 + k % 4));
        sqlite3_bind_double(s, 7, 25.5 + k % 3000);
        bindText(s, 8, medicine ? "PH" : "CS");
        bindText(s, 9, medicine ? "20" : "21");
        bindText(s, 10, kind == 1 ? "A" : "C");
        if (kind == 0) {
            sqlite3_bind_int(s, 11, 2);
            bindText(s, 12, "CM" + QByteArray::number(k));
        }
        bindText(s, 13, "ITEM NUMBER " + QByteArray::number(k % 800));
        check(sqlite3_step(s), inv.db, "insert");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
    inv.exec("COMMIT; ANALYZE");

    db::EmbeddedConnection c(folder);
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                             "Age, BirthDate) VALUES ('H777777', 'BENCH', 'MARK', 'TEST', 'M', 50, '1976-01-01')"));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, Roomid, "
                             "PharmaSeniorDiscounted) VALUES ('777777', 'H777777', 'H777777', '2026-02-01 08:00:00', "
                             "'W201', 0)"));
}

QString dataFolder()
{
    static const QString folder = bench::generatedFolder(kDataVersion, "a stock card of 2,000,000 lines", generate);
    return folder;
}

struct Bench {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;
    requests::frmListPosted* w = nullptr;

    Bench()
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
        w = &requests::frmListPosted::instance(ctx);
        w->IdNum = QString::fromLatin1(kPatient);
    }
    static Bench& get()
    {
        static Bench* instance = new Bench; // left to the process's end, like its widgets
        return *instance;
    }
};

void BM_PostedListOpen(benchmark::State& state)
{
    Bench& b = Bench::get();
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        b.w->Form_Load();
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    state.counters["rows"] = b.w->flexMSHList->rowCount();
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (b.w->flexMSHList->rowCount() != kPatientRows / 2 || b.messages.shown || b.w->lblTotal->text().isEmpty())
        state.SkipWithError("the list did not show the admission's medicines");
    else if (slowestNs >= 100 * 1000 * 1000LL)
        state.SkipWithError("an opening took 100 ms or more");
}

void BM_PostedListRead(benchmark::State& state)
{
    Bench& b = Bench::get();
    components::Drug& drug = components::DrugItem::instance(b.ctx).Drug;
    for (auto _ : state) {
        const db::Recordset rs = drug.ListPostedDrugs(QString::fromLatin1(kPatient), 2);
        if (rs.recordCount() != kPatientRows / 2)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

// The same statement on the connection, without the component.
void BM_PostedListStatement(benchmark::State& state)
{
    Bench& b = Bench::get();
    for (auto _ : state) {
        const db::Recordset rs = b.conn->query(
            QStringLiteral(
                "SELECT TransDate, CASE WHEN COALESCE(CreditMemoNum, '') <> '' THEN CreditMemoNum ELSE RefNum END AS "
                "RefNum, ItemID, Description, -COALESCE(Quantity, 0) AS Quantity, CASE WHEN CardKind = 2 THEN "
                "'Returned' WHEN TransType = 'A' THEN 'ADJUSTED' ELSE 'ISSUED' END AS TransKind, NULL AS Price, "
                "Amount, LocationID, UserID, RefNum AS ChargeSlip, QtyIssued, PatientType, "
                "COALESCE(NULLIF(Remarks, ''), Extra27) AS Remarks FROM INVENTORY..tbInvStockCard WHERE IdNum = ? "
                "AND COALESCE(RevenueID, StockCardRevenueID) = ? ORDER BY TransDate"),
            {QString::fromLatin1(kPatient), QStringLiteral("PH")});
        if (rs.recordCount() != kPatientRows / 2)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

void BM_PostedListBare(benchmark::State& state)
{
    Bare inv(QDir(dataFolder()).filePath(QStringLiteral("INVENTORY.sqlite")));
    sqlite3_stmt* s = inv.prepare(
        "SELECT TransDate, CASE WHEN COALESCE(CreditMemoNum, '') <> '' THEN CreditMemoNum ELSE RefNum END, ItemID, "
        "Description, -COALESCE(Quantity, 0), CASE WHEN CardKind = 2 THEN 'Returned' WHEN TransType = 'A' THEN "
        "'ADJUSTED' ELSE 'ISSUED' END, NULL, Amount, LocationID, UserID, RefNum, QtyIssued, PatientType, "
        "COALESCE(NULLIF(Remarks, ''), Extra27) FROM tbInvStockCard WHERE IdNum = ?1 AND COALESCE(RevenueID, "
        "StockCardRevenueID) = 'PH' ORDER BY TransDate");
    for (auto _ : state) {
        bindText(s, 1, kPatient);
        int rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < 14; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            ++rows;
        }
        sqlite3_reset(s);
        if (rows != kPatientRows / 2)
            state.SkipWithError("wrong number of lines");
    }
    sqlite3_finalize(s);
}

// The component's read against the same statement on the connection, and against bare SQLite.
const bool kRatios =
    hdbench::registerRatio("posted list read / its statement through the gateway (the store's own cost)",
                           "BM_PostedListRead", "BM_PostedListStatement", 2.0) &&
    hdbench::registerRatio("posted list read / bare SQLite", "BM_PostedListRead", "BM_PostedListBare", 2.0);

} // namespace

BENCHMARK(BM_PostedListOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PostedListRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedListStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedListBare)->Unit(benchmark::kMillisecond);
