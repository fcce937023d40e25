// The plan check: every query and procedure call the program sent while the other test
// programs ran (gathered with its values in HD_SQL_COLLECT, see db/SqlTexts.h) runs again on
// a folder whose growing tables hold kGrowingRows rows each, with no statistics, and the rows
// each statement steps through in full scans (a covering-index scan counts as one) are
// counted. A statement that steps a whole growing table fails the check unless the reviewed
// list (reviewed.txt) names it with the reason a scan is right there.

#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "db/SqlTexts.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <vector>

namespace {

// Rows of each growing table; no other table of the fixture comes near it.
constexpr int kGrowingRows = 4000;

// The tables that grow with the hospital's work (people, admissions, visits, charges, stock
// cards, requests, results, log books); the others hold codes and settings.
const char* const kGrowing[] = {"PATIENT_DATA..tbMaster",
                                "PATIENT_DATA..tbMaster2",
                                "PATIENT_DATA..tbPatient",
                                "PATIENT_DATA..tbpatient2",
                                "PATIENT_DATA..tbOutPatient",
                                "PATIENT_DATA..tbOutPatientHistory",
                                "PATIENT_DATA..tbMasterAllergies",
                                "HEMODIALYSIS..tbHemoMaster",
                                "HEMODIALYSIS..tbHemoMasterHistory",
                                "HEMODIALYSIS..tbHemoTreatmentSheet",
                                "HEMODIALYSIS..tbHemodialysisLogbook",
                                "HEMODIALYSIS..tbHemodialysisMonitor",
                                "HEMODIALYSIS..tbHemodialysisResultEntry",
                                "HEMODIALYSIS..tbKidneyRequestStatus",
                                "HEMODIALYSIS..tbHemoDischarge",
                                "HEMODIALYSIS..tbKidneyDischargeNotice",
                                "HEMODIALYSIS..tbkidneychargeprint",
                                "HEMODIALYSIS..tbHemo_UserLogin",
                                "HEMODIALYSIS..tbHemoCertificate",
                                "HEMODIALYSIS..tbhemosummarymeds",
                                "BILLING..tbCashAssessment",
                                "BILLING..tbCashCommunication",
                                "BILLING..tbBillAdjustInfo",
                                "BILLING..tbBillExamListing",
                                "INVENTORY..tbInvStockCard",
                                "INVENTORY..tbPharmaCommunication",
                                "LABORATORY..tbLabRequestForm",
                                "STATION..tbNurseLogBook",
                                "STATION..tbNurseCommunicationFile",
                                "STATION..tbNurse_StatRequest",
                                "STATION..tbNurseDischargeList",
                                "STATION..tbNurseCashBasis"};

// kGrowingRows rows of made-up values in every column of `table`: numbers, dates spread
// over years, texts no search of a test types ('ZQ...'), none of them Null.
void fill(db::EmbeddedConnection& c, const QString& table)
{
    const qsizetype dots = table.indexOf(QLatin1String(".."));
    const QString schema = table.left(dots).compare(QLatin1String("HEMODIALYSIS"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("main")
                               : table.left(dots);
    // Attaches the database and lists its columns.
    c.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    const db::Recordset cols =
        c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?)"), {table.mid(dots + 2), schema});
    QStringList names, values;
    for (int r = 0; r < cols.recordCount(); ++r) {
        const QString type = cols.at(r, 1).toString().toUpper();
        names << QLatin1Char('"') + cols.at(r, 0).toString() + QLatin1Char('"');
        if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
            values << QStringLiteral("strftime('%Y-%m-%d %H:%M:%S.000', '2019-01-01', '+' || (i % 3000) || ' days')");
        else if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("BIT")))
            values << QStringLiteral("i + 7000000");
        else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("NUM")) ||
                 type.contains(QLatin1String("DEC")) || type.contains(QLatin1String("MONEY")) ||
                 type.contains(QLatin1String("FLOAT")))
            values << QStringLiteral("7000000 + i * 1.5");
        else
            values << QStringLiteral("'ZQ' || i");
    }
    c.execute(QStringLiteral("INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < ?) SELECT %3 FROM n")
                  .arg(table, names.join(QLatin1String(", ")), values.join(QLatin1String(", "))),
              {kGrowingRows});
}

// One text the program sent, with its values.
struct Sent {
    QString kind, text, site, database, name;
    QJsonArray values;
};

std::vector<Sent> gathered(const QString& folder)
{
    std::vector<Sent> out;
    QSet<QString> seen;
    std::map<QString, int> perText;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            Sent s;
            s.kind = o.value(QStringLiteral("kind")).toString();
            s.text = o.value(QStringLiteral("text")).toString();
            s.site = o.value(QStringLiteral("site")).toString();
            s.database = o.value(QStringLiteral("database")).toString();
            s.name = o.value(QStringLiteral("name")).toString();
            s.values = o.value(s.kind == QLatin1String("procedure") ? QStringLiteral("args") : QStringLiteral("values"))
                           .toArray();
            // The program's own reads and calls; a test's fixture texts are its own business.
            if (!s.site.startsWith(QLatin1String("src/")) ||
                (s.kind != QLatin1String("query") && s.kind != QLatin1String("procedure")))
                continue;
            const QString key = s.text + QChar(0) + QString::fromUtf8(QJsonDocument(s.values).toJson());
            if (seen.contains(key) || ++perText[s.text] > 6)
                continue;
            seen.insert(key);
            out.push_back(std::move(s));
        }
    }
    return out;
}

// The reviewed list: "fragment -- reason" a line, the fragment found in the text sent
// (for a procedure "EXEC DATABASE..name").
struct Reviewed {
    QString fragment, reason;
    bool used = false;
};

std::vector<Reviewed> reviewedList()
{
    std::vector<Reviewed> out;
    QFile f(QStringLiteral(HD_SOURCE_DIR "/tests/plancheck/reviewed.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype at = line.indexOf(QLatin1String(" -- "));
        if (at > 0)
            out.push_back({line.left(at).trimmed(), line.mid(at + 4).trimmed()});
    }
    return out;
}

// The statements of one run that stepped at least kGrowingRows rows in full scans.
struct Scan {
    QByteArray sql;
    qint64 steps;
};

int onProfile(unsigned, void* context, void* p, void*)
{
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    if (steps >= kGrowingRows)
        static_cast<std::vector<Scan>*>(context)->push_back({QByteArray(sqlite3_sql(stmt)), steps});
    return 0;
}

QString planOf(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* s = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            out += QStringLiteral("\n      ") +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
    sqlite3_finalize(s);
    return out;
}

TEST(PlanCheck, NoReadStepsThroughAGrowingTable)
{
    const QByteArray folder = qgetenv("HD_PLAN_TEXTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "HD_PLAN_TEXTS names no folder of gathered texts (ctest runs the check after the suite)";
    const std::vector<Sent> sent = gathered(QString::fromLocal8Bit(folder));
    ASSERT_FALSE(sent.empty()) << "no texts of the program were gathered in " << folder.constData();

    test::TestDatabase t(true);
    db::EmbeddedConnection& c = t.conn();
    sqlite3* db = c.handle();
    sqlite3_exec(db, "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr);
    {
        auto tx = c.transaction();
        for (const char* table : kGrowing)
            fill(c, QString::fromLatin1(table));
        tx.commit();
    }
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    // Fixed statistics: none, on every run.
    bool stats = false;
    for (const QString& schema : db::hospitalDatabases())
        if (c.query(QStringLiteral("SELECT COUNT(*) FROM %1..sqlite_master WHERE name = 'sqlite_stat1'").arg(schema))
                .at(0, 0)
                .toInt() > 0) {
            c.execute(QStringLiteral("DELETE FROM %1..sqlite_stat1").arg(schema));
            stats = true;
        }
    if (stats)
        sqlite3_exec(db, "ANALYZE sqlite_schema", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);

    std::vector<Reviewed> reviewed = reviewedList();
    std::vector<Scan> scans;
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, onProfile, &scans);
    QStringList failures, refused;
    int ran = 0;
    for (const Sent& s : sent) {
        scans.clear();
        try {
            auto tx = c.transaction(db::TransactionMode::Deferred);
            if (s.kind == QLatin1String("procedure")) {
                QList<db::ProcArg> args;
                for (const QJsonValue& v : s.values) {
                    const QJsonObject o = v.toObject();
                    if (o.contains(QStringLiteral("out")))
                        args.append(db::ProcArg::out(o.value(QStringLiteral("out")).toString(),
                                                     QMetaType::Type(o.value(QStringLiteral("type")).toInt()),
                                                     o.value(QStringLiteral("size")).toInt()));
                    else
                        args.append(db::sqltexts::valueFromJson(v));
                }
                c.callProcedure(s.database, s.name, args);
            } else {
                QVariantList values;
                for (const QJsonValue& v : s.values)
                    values.append(db::sqltexts::valueFromJson(v));
                c.query(s.text, values);
            }
            ++ran;
        } catch (const db::Error& e) {
            refused << s.site + QStringLiteral(": ") + e.driverText().left(120);
        }
        if (scans.empty())
            continue;
        bool known = false;
        for (Reviewed& r : reviewed)
            if (s.text.contains(r.fragment, Qt::CaseInsensitive))
                known = r.used = true;
        if (known)
            continue;
        QString what = s.site + QStringLiteral(" ") + s.text.simplified().left(160);
        for (const Scan& scan : scans)
            what += QStringLiteral("\n    %1 rows in full scans: %2%3")
                        .arg(scan.steps)
                        .arg(QString::fromUtf8(scan.sql).simplified().left(200), planOf(db, scan.sql));
        failures << what;
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);

    std::printf("plan check: %d of %zu texts ran, %lld could not run here\n", ran, sent.size(),
                qlonglong(refused.size()));
    for (const QString& r : refused)
        std::printf("  could not run: %s\n", qPrintable(r));
    for (const Reviewed& r : reviewed)
        if (!r.used)
            std::printf("reviewed, not met in this run: %s\n", qPrintable(r.fragment));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " reads step through a growing table:\n"
                                    << qPrintable(failures.join(QLatin1String("\n")));
}

} // namespace
