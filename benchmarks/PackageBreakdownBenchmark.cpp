// The breakdown of a posted package over a stock card of 1,000,000 lines:
// slips of five lines, every tenth slip a package. The breakdown's reading
// (the procedure, with the package's charging rows) must stay within 3 times
// the bare indexed reading of the package's stock lines; the window's load
// (the reading and the grid) is measured beside it.

#include "BareSqlite.h"
#include "BenchData.h"
#include "Ratio.h"

#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "packages/frmListPackageCharges.h"

#include <QDir>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr const char* kDataVersion = "package-breakdown-v1";
constexpr int kRows = 1000000;
constexpr int kLinesPerSlip = 5;
constexpr int kAdmissions = 20000;
const QByteArray kSlip = "C77777K"; // slip 77777 is a package slip
const QByteArray kAdmission = QByteArray::number(100000 + 77777 % kAdmissions);
const QByteArray kPackage = "PK777";

using bench::Bare;
using bench::bindText;
using bench::check;

void generate(const QString& folder)
{
    db::Schema::initialise(folder, false);
    Bare inv(QDir(folder).filePath(QStringLiteral("INVENTORY.sqlite")));
    inv.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
    sqlite3_stmt* s = inv.prepare("INSERT INTO tbInvStockCard (IdNum, HospNum, ItemID, RefNum, TransDate, Quantity, "
                                  "Amount, RevenueID, LocationID, TransType, Description, PackageID, UserID) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '', ?10, ?11, 'NURSE')");
    const QDateTime base(QDate(2025, 6, 1), QTime(6, 0));
    for (int k = 0; k < kRows; ++k) {
        const int slip = k / kLinesPerSlip;
        const QByteArray id = QByteArray::number(100000 + slip % kAdmissions);
        const bool medicine = k % 2 == 0;
        bindText(s, 1, id);
        bindText(s, 2, "H" + id);
        bindText(s, 3, (medicine ? "KM" : "KU") + QByteArray::number(1000 + k % 800));
        bindText(s, 4, "C" + QByteArray::number(slip) + "K");
        bindText(s, 5, base.addSecs(qint64(k) * 13).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
        sqlite3_bind_int(s, 6, -(1 + k % 4));
        sqlite3_bind_double(s, 7, 25.5 + k % 3000);
        bindText(s, 8, medicine ? "PH" : "CS");
        bindText(s, 9, medicine ? "199" : "200");
        bindText(s, 10, "ITEM NUMBER " + QByteArray::number(k % 800));
        if (slip % 10 == 7)
            bindText(s, 11, "PK" + QByteArray::number(slip % 1000));
        check(sqlite3_step(s), inv.db, "insert");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
    inv.exec("COMMIT; ANALYZE");

    // The package's services on the slip.
    db::EmbeddedConnection c(folder);
    for (int i = 1; i <= 2; ++i)
        c.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, "
                                 "Description, Quantity, Amount, PackageCode, LineNo, Status) "
                                 "VALUES (?, ?, ?, 'KS', ?, 'SERVICE', 1, 1000, ?, ?, '')"),
                  {QString::fromLatin1("H" + kAdmission), QString::fromLatin1(kAdmission), QString::fromLatin1(kSlip),
                   QStringLiteral("100%1").arg(i), QString::fromLatin1(kPackage), i});
}

QString dataFolder()
{
    static const QString folder =
        bench::generatedFolder(kDataVersion, "a stock card of 1,000,000 lines with posted packages", generate);
    return folder;
}

struct Bench {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;

    Bench()
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
    }
    static Bench& get()
    {
        static Bench* instance = new Bench; // left to the process's end, like its widgets
        return *instance;
    }
};

void BM_PackageBreakdown(benchmark::State& state)
{
    Bench& b = Bench::get();
    packages::frmListPackageCharges w(b.ctx);
    w.IdNum = QString::fromLatin1(kAdmission);
    w.RefNum = QString::fromLatin1(kSlip);
    w.PackageCode = QString::fromLatin1(kPackage);
    for (auto _ : state) {
        w.LoadPackageCharges();
        if (w.grdExams->rowCount() != kLinesPerSlip + 2)
            state.SkipWithError("the breakdown did not show the package's lines");
    }
}

// The breakdown's reading: the procedure on the program's connection.
void BM_PackageBreakdownRead(benchmark::State& state)
{
    Bench& b = Bench::get();
    for (auto _ : state) {
        const db::Recordset rs = b.conn->callProcedure(
            QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_GetPackageCharges"),
            {QString::fromLatin1(kAdmission), QString::fromLatin1(kSlip), QString::fromLatin1(kPackage)});
        if (rs.recordCount() != kLinesPerSlip + 2)
            state.SkipWithError("wrong number of lines");
    }
}

// Bare SQLite running the statements the procedure ran (recorded with their values, prepared
// once, on a connection of the program's settings, the same rows checked).
void BM_PackageBreakdownBare(benchmark::State& state)
{
    Bench& b = Bench::get();
    const int rows = bench::replayLoop(state, dataFolder(), b.conn->handle(), [&] {
        b.conn->callProcedure(
            QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_GetPackageCharges"),
            {QString::fromLatin1(kAdmission), QString::fromLatin1(kSlip), QString::fromLatin1(kPackage)});
    });
    if (rows >= 0 && rows < kLinesPerSlip)
        state.SkipWithError("bare SQLite did not read the package's lines");
}

const bool kRatio = hdbench::registerRatio("package breakdown / bare SQLite", "BM_PackageBreakdownRead",
                                           "BM_PackageBreakdownBare", 3.0);

} // namespace

BENCHMARK(BM_PackageBreakdown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackageBreakdownRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackageBreakdownBare)->Unit(benchmark::kMicrosecond);
