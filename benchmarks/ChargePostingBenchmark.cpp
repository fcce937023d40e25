// Posting one 40-line charge slip (20 services, 10 medicines, 10 supplies)
// over a unit that holds 1,000,000 charging rows and 1,000,000 stock-card
// rows: the slip number's check, the stock-card package stamp and the
// charging rows must not grow with the tables. Goal: under 300 ms a slip.

#include "BareSqlite.h"

#include "charges/ChargePosting.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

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

charges::PostingHeader slipHeader()
{
    charges::PostingHeader h;
    h.hospNum = QStringLiteral("10020333");
    h.idNum = QStringLiteral("5001B");
    h.patientName = QStringLiteral("DOMINGO, CORAZON");
    h.roomId = QStringLiteral("OPD");
    h.doctorId = QStringLiteral("D010");
    return h;
}

void BM_PostFortyLineSlip(benchmark::State& state)
{
    Unit& u = unit();
    const charges::PostingHeader h = slipHeader();
    const QList<charges::PostingLine> lines = fortyLines();
    for (auto _ : state) {
        const charges::PostingResult r = charges::PostCharges(u.ctx, h, lines, QStringLiteral("DEMO"));
        benchmark::DoNotOptimize(r.slip);
    }
}

// --- A 20-line posting against bare SQLite replaying its statements ------------------------

// Each round posts a 20-line slip through the program with its statements recorded, which
// bare SQLite then replays, prepared beforehand, on a copy of the unit's files made before
// the first round, on a connection of the program's own settings (journal, synchronous, page
// cache, attached files, functions) bypassing its gateway; then the program posts the same
// slip once more unrecorded (recording costs), and that one is timed against the replay.
// Rows are checked: each replay adds what its recorded posting added.
void BM_PostTwentyLinesAgainstReplay(benchmark::State& state)
{
    Unit& u = unit();
    QTemporaryDir copy;
    for (const QString& name : db::hospitalDatabases()) {
        const QString file = name + QStringLiteral(".sqlite");
        if (!QFile::copy(QDir(u.dir.path()).filePath(file), QDir(copy.path()).filePath(file))) {
            state.SkipWithError("cannot copy the unit");
            return;
        }
    }
    db::EmbeddedConnection bareOwner(copy.path());
    sqlite3* bare = bareOwner.handle();
    const charges::PostingHeader h = slipHeader();
    const QList<charges::PostingLine> forty = fortyLines();
    const QList<charges::PostingLine> lines = forty.mid(0, 10) + forty.mid(20, 5) + forty.mid(30, 5);
    const QString rowsOfSlip =
        QStringLiteral("SELECT COUNT(*), SUM(Amount) FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ?");
    constexpr int rounds = 11;
    std::vector<double> ratios, oursMs, bareMs;
    size_t statements = 0;
    bool failed = false;
    QElapsedTimer t;
    for (auto _ : state) {
        for (int r = 0; r < rounds && !failed; ++r) {
            std::vector<bench::Ran> trace;
            sqlite3_trace_v2(u.conn->handle(), SQLITE_TRACE_STMT, bench::recordStatement, &trace);
            const charges::PostingResult recorded = charges::PostCharges(u.ctx, h, lines, QStringLiteral("DEMO"));
            sqlite3_trace_v2(u.conn->handle(), 0, nullptr, nullptr);

            std::vector<sqlite3_stmt*> prepared;
            for (const bench::Ran& ran : trace) {
                sqlite3_stmt* stmt = nullptr;
                if (ran.unread ||
                    sqlite3_prepare_v2(bare, ran.sql.constData(), int(ran.sql.size()), &stmt, nullptr) != SQLITE_OK) {
                    std::fprintf(stderr, "replay: %s: %s\n", ran.sql.constData(),
                                 ran.unread ? "its values could not be read" : sqlite3_errmsg(bare));
                    failed = true;
                }
                prepared.push_back(stmt);
            }
            qint64 ours = 0, replay = 0;
            for (int side = 0; side < 2; ++side) {
                t.start();
                if ((side + r) % 2 == 0) {
                    const charges::PostingResult posted = charges::PostCharges(u.ctx, h, lines, QStringLiteral("DEMO"));
                    ours = t.nsecsElapsed();
                    benchmark::DoNotOptimize(posted.slip);
                } else {
                    for (size_t i = 0; i < prepared.size(); ++i) {
                        sqlite3_stmt* stmt = prepared[i];
                        bench::bindValues(stmt, trace[i].values);
                        int rc;
                        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                        }
                        if (rc != SQLITE_DONE) {
                            std::fprintf(stderr, "replay: %s: %s\n", sqlite3_sql(stmt), sqlite3_errmsg(bare));
                            failed = true;
                        }
                    }
                    replay = t.nsecsElapsed();
                }
            }
            for (sqlite3_stmt* stmt : prepared)
                sqlite3_finalize(stmt);
            const db::Recordset mine = u.conn->query(rowsOfSlip, {recorded.slip});
            const db::Recordset theirs = bareOwner.query(rowsOfSlip, {recorded.slip});
            if (mine.at(0, 0).toInt() != lines.size() || mine.at(0, 0) != theirs.at(0, 0) ||
                mine.at(0, 1) != theirs.at(0, 1))
                failed = true;
            statements = trace.size();
            oursMs.push_back(double(ours) / 1e6);
            bareMs.push_back(double(replay) / 1e6);
            ratios.push_back(double(ours) / double(replay));
        }
    }
    if (failed || ratios.empty()) {
        state.SkipWithError("the replay failed or did not add the rows of its posting");
        return;
    }
    const auto med = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["ratio_median"] = med(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    std::fprintf(stderr,
                 "20-line posting (%zu statements) / bare SQLite replaying them prepared: ratio %.2f median, %.2f "
                 "min (goal at most 1.1); ours %.2f ms, bare %.2f ms (medians), %d rounds\n",
                 statements, med(ratios), *std::min_element(ratios.begin(), ratios.end()), med(oursMs), med(bareMs),
                 rounds);
}

} // namespace

BENCHMARK(BM_PostFortyLineSlip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostTwentyLinesAgainstReplay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
