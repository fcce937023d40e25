// Posting one 40-line charge slip (20 services, 10 medicines, 10 supplies)
// over a unit that holds 1,000,000 charging rows and 1,000,000 stock-card
// rows: the slip number's check, the stock-card package stamp and the
// charging rows must not grow with the tables. Goal: under 300 ms a slip.

#include "charges/ChargePosting.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 1000000;

struct Unit {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;
    core::AppContext ctx;

    Unit()
    {
        db::Schema::initialise(dir.path(), true);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        auto tx = conn->transaction();
        const QString numbers =
            QStringLiteral("(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "SELECT i FROM n)")
                .arg(kRows);
        conn->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, "
                                     "ItemID, Quantity, Amount, TransDate, Status) "
                                     "SELECT 'H' || (i % 5000), 'A' || (i % 20000), 'X' || (i / 8), 'KS', "
                                     "'100' || (i % 4), 1, 2900, '2025-01-01 08:00:00', '' FROM ") +
                      numbers);
        conn->execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, "
                                     "RefNum, Quantity, Amount, LocationID) "
                                     "SELECT 'H' || (i % 5000), 'A' || (i % 20000), 'KM000' || (1 + i % 5), "
                                     "'2025-01-01 08:00:00', 'X' || (i / 8), -1, 100, '199' FROM ") +
                      numbers);
        tx.commit();
        ctx.session.gConnection = conn.get();
        ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        ctx.station.gDepartmentCode = QStringLiteral("KS");
        ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
    }
};

Unit& unit()
{
    static Unit u;
    return u;
}

QList<charges::PostingLine> fortyLines()
{
    QList<charges::PostingLine> lines;
    const auto add = [&](const char* dept, const QString& item, const char* amount) {
        charges::PostingLine l;
        l.department = QString::fromLatin1(dept);
        l.item = item;
        l.description = QStringLiteral("ITEM ") + item;
        l.quantity = QStringLiteral("1");
        l.unitPrice = QString::fromLatin1(amount);
        l.amount = QString::fromLatin1(amount);
        l.stat = QStringLiteral("N");
        lines.append(l);
    };
    for (int i = 0; i < 20; ++i)
        add("KS", QStringLiteral("100%1").arg(1 + i % 4), "2900");
    for (int i = 0; i < 10; ++i)
        add("KM", QStringLiteral("KM000%1").arg(1 + i % 5), "1200");
    for (int i = 0; i < 10; ++i)
        add("KU", QStringLiteral("KU000%1").arg(1 + i % 5), "1800");
    return lines;
}

void BM_PostFortyLineSlip(benchmark::State& state)
{
    Unit& u = unit();
    charges::PostingHeader h;
    h.hospNum = QStringLiteral("10020333");
    h.idNum = QStringLiteral("5001B");
    h.patientName = QStringLiteral("DOMINGO, CORAZON");
    h.roomId = QStringLiteral("OPD");
    h.doctorId = QStringLiteral("D010");
    const QList<charges::PostingLine> lines = fortyLines();
    for (auto _ : state) {
        const charges::PostingResult r = charges::PostCharges(u.ctx, h, lines, QStringLiteral("DEMO"));
        benchmark::DoNotOptimize(r.slip);
    }
}

} // namespace

BENCHMARK(BM_PostFortyLineSlip)->Unit(benchmark::kMillisecond);
