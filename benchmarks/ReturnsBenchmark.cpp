// The returns window's two reads at an item pick, over a stock card of
// 2,000,000 lines and 200,000 return requests: the issued-items list of one
// admission (its 200 lines, medicines and supplies, issued, adjusted and
// returned) and the pending-return test of an item on a slip. Each must answer
// in under 20 ms.

#include "BareSqlite.h"
#include "BenchData.h"

#include "components/dispenselog/IssuedItems.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "requests/frmReturn.h"

#include <QDir>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kDataVersion = "returns-v1";
constexpr int kRows = 2000000;
constexpr int kPatientRows = 200;
constexpr int kAdmissions = 40000;
constexpr int kRequests = 200000;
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
        const int j = mine ? k / (kRows / kPatientRows) : k;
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
    sqlite3_stmt* r = inv.prepare("INSERT INTO tbPharmaCommunication (IDNum, ChargeSlip, ItemID, CreditMemo, "
                                  "RecordStatus, RevenueID, Quantity) VALUES (?1, ?2, ?3, ?4, ?5, 'PC', 1)");
    for (int k = 0; k < kRequests; ++k) {
        bindText(r, 1, QByteArray::number(100000 + k % kAdmissions));
        bindText(r, 2, "C" + QByteArray::number(k) + "K");
        bindText(r, 3, "00" + QByteArray::number(1000 + k % 800));
        bindText(r, 4, QByteArray::number(900000 + k));
        if (k % 3 == 0)
            bindText(r, 5, "R");
        check(sqlite3_step(r), inv.db, "insert");
        sqlite3_reset(r);
        sqlite3_clear_bindings(r);
    }
    sqlite3_finalize(r);
    inv.exec("COMMIT; ANALYZE");
}

QString dataFolder()
{
    static const QString folder =
        bench::generatedFolder(kDataVersion, "a stock card of 2,000,000 lines and 200,000 return requests", generate);
    return folder;
}

struct Bench {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<db::EmbeddedConnection> conn;
    requests::frmReturn* w = nullptr;

    Bench()
    {
        conn = std::make_unique<db::EmbeddedConnection>(dataFolder());
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
        w = &requests::frmReturn::instance(ctx);
    }
    static Bench& get()
    {
        static Bench* instance = new Bench; // left to the process's end, like its widgets
        return *instance;
    }
};

template <typename Read>
void measure(benchmark::State& state, Read read)
{
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        if (!read())
            state.SkipWithError("wrong answer");
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (slowestNs >= 20 * 1000 * 1000LL)
        state.SkipWithError("a read took 20 ms or more");
}

void BM_IssuedItemsList(benchmark::State& state)
{
    Bench& b = Bench::get();
    measure(state, [&b] {
        const db::Recordset rs = components::IssuedItems::issuedLines(*b.conn, QString::fromLatin1(kPatient),
                                                                      QStringLiteral("PH"), QStringLiteral("20"));
        return rs.recordCount() > 0 && rs.recordCount() <= kPatientRows / 2;
    });
}

void BM_PendingReturnTest(benchmark::State& state)
{
    Bench& b = Bench::get();
    int k = 0;
    measure(state, [&b, &k] {
        // Request k: revoked for every third, open otherwise.
        const int n = (k++ * 7919) % kRequests;
        const bool open =
            b.w->HasPendingReturn(QString::number(100000 + n % kAdmissions), QStringLiteral("C%1K").arg(n),
                                  QStringLiteral("00%1").arg(1000 + n % 800));
        return open == (n % 3 != 0);
    });
}

} // namespace

BENCHMARK(BM_IssuedItemsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PendingReturnTest)->Unit(benchmark::kMillisecond);
