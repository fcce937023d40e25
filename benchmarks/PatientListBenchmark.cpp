// The patient list as a nurse waits for it: the unit's current registrations
// over a hospital-size patient master, loaded into the window, against the bare
// SQLite reading of the same SELECT; and a unit's list of 1,020 over 10,000 and
// over a million people shown in a maximised window, against a bare Qt program
// running the same SELECT into a plain view of the same size.

#include "BareSqlite.h"
#include "BenchData.h"
#include "PlainModel.h"
#include "Ratio.h"

#include "charges/frmCharge.h"
#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/TextFolding.h"
#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "registration/frmSearchPatient.h"
#include "shared/MainWindowControls.h"
#include "shared/frmReportRange.h"
#include "shared/reports/frmReportviewer.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/frmFinal.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The shape of a generated data folder; bump the version when the data changes shape.
struct Shape {
    const char* version;
    int people;
    int current;    // open registrations: the list
    int discharged; // earlier registrations, closed
    int otherVisits;
    int chargeLines = 0; // charge lines posted on kChargeDay, for the day's report
};
constexpr Shape kLarge{"patientlist-v1", 1000000, 10000, 30000, 200000};
constexpr Shape kUnitSmall{"patientlist-unit10k-v1", 10000, 1020, 3000, 6000};
constexpr Shape kUnitLarge{"patientlist-unit1m-v2", 1000000, 1020, 3000, 200000, 1000};
const QDate kChargeDay(2026, 3, 2);
constexpr int kPeople = kLarge.people;
constexpr int kCurrent = kLarge.current;

using bench::Bare;
using bench::bindText;
using bench::check;
using bench::kFirstNames;
using bench::kLastNames;
using bench::stepReset;

constexpr int kLastCount = int(std::size(kLastNames));
constexpr int kFirstCount = int(std::size(kFirstNames));

QString admDate(int k)
{
    // Spread over the last months, at various times of day.
    const QDateTime base(QDate(2025, 10, 1), QTime(6, 0));
    return base.addSecs(qint64(k % 150) * 86400 + (k * 37 % 720) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void generate(const QString& folder, const Shape& shape)
{
    const int kPeople = shape.people, kCurrent = shape.current, kDischarged = shape.discharged,
              kOtherVisits = shape.otherVisits;
    db::Schema::initialise(folder, false);
    const QDir dir(folder);

    {
        Bare pd(dir.filePath(QStringLiteral("PATIENT_DATA.sqlite")));
        db::installTextFolding(pd.db); // the NOCASE indexes in the program's order
        pd.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
        sqlite3_stmt* m = pd.prepare("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, "
                                     "Age, Sex, PWDID, CivilStatus) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '1')");
        for (int i = 1; i <= kPeople; ++i) {
            bindText(m, 1, QByteArray::number(i).rightJustified(8, '0'));
            bindText(m, 2, kLastNames[(qint64(i) * 7919) % kLastCount]);
            bindText(m, 3, kFirstNames[(i / 3) % kFirstCount]);
            bindText(m, 4, kLastNames[(i / 11) % kLastCount]);
            bindText(m, 5, QDate(1940 + i % 70, 1 + i % 12, 1 + i % 28).toString(Qt::ISODate).toUtf8());
            sqlite3_bind_int(m, 6, 16 + i % 70);
            bindText(m, 7, i % 2 ? "M" : "F");
            if (i % 40 == 0)
                bindText(m, 8, "PWD-" + QByteArray::number(i));
            stepReset(m, pd.db);
        }
        sqlite3_finalize(m);

        sqlite3_stmt* o = pd.prepare("INSERT INTO tbOutPatient (Hospnum, Idnum, AdmDate, OPDStatus, BillingDate, "
                                     "DcrDate, isHemodialysis) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        sqlite3_stmt* p = pd.prepare("INSERT INTO tbPatient (Idnum, HospNum, AdmDate, BillingDate, DcrDate, "
                                     "isHemoDialysis, Recordstatus) VALUES (?1, ?2, ?3, ?4, ?5, ?6, NULL)");
        // Visits of the unit's registrations (current and discharged), then other visits.
        for (int k = 0; k < kCurrent + kDischarged + kOtherVisits; ++k) {
            const int person = 1 + int((qint64(k) * 97) % kPeople);
            const QByteArray hosp = QByteArray::number(person).rightJustified(8, '0');
            const bool current = k < kCurrent;
            const bool hemo = k < kCurrent + kDischarged;
            const QByteArray when = admDate(k).toUtf8();
            if (k % 2 == 0) {
                bindText(o, 1, hosp);
                bindText(o, 2, QByteArray::number(100000 + k) + "B");
                bindText(o, 3, when);
                bindText(o, 4, hemo ? "H" : "");
                if (!current || k % 10 == 0)
                    bindText(o, 5, when);
                if (!current)
                    bindText(o, 6, when);
                sqlite3_bind_int(o, 7, hemo ? 1 : 0);
                stepReset(o, pd.db);
            } else {
                bindText(p, 1, QByteArray::number(5000000 + k));
                bindText(p, 2, hosp);
                bindText(p, 3, when);
                if (!current || k % 10 == 1)
                    bindText(p, 4, when);
                if (!current)
                    bindText(p, 5, when);
                sqlite3_bind_int(p, 6, hemo ? 1 : 0);
                stepReset(p, pd.db);
            }
        }
        sqlite3_finalize(o);
        sqlite3_finalize(p);
        pd.exec("COMMIT; ANALYZE");
    }
    {
        Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
        hd.exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN");
        sqlite3_stmt* h = hd.prepare("INSERT INTO tbHemoMaster (HemoNum, Hospnum, IDnum, AdmDate, HemoAdmDate, "
                                     "Dcrdate, OPDStatus, isHemoRegister) VALUES (?1, ?2, ?3, ?4, ?4, ?5, NULL, 1)");
        for (int k = 0; k < kCurrent + kDischarged; ++k) {
            const int person = 1 + int((qint64(k) * 97) % kPeople);
            const QByteArray when = admDate(k).toUtf8();
            bindText(h, 1, QByteArray::number(k + 1));
            bindText(h, 2, QByteArray::number(person).rightJustified(8, '0'));
            bindText(h, 3, k % 2 == 0 ? QByteArray::number(100000 + k) + "B" : QByteArray::number(5000000 + k));
            bindText(h, 4, when);
            if (k >= kCurrent)
                bindText(h, 5, when);
            stepReset(h, hd.db);
        }
        sqlite3_finalize(h);
        // The day's charge slips: six lines each, for the current registrations, from 07:00 on.
        sqlite3_stmt* c = hd.prepare("INSERT INTO tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, "
                                     "Description, Quantity, Amount, TransDate, PatientType) "
                                     "VALUES (?1, ?2, ?3, 'HD', 'HD01', 'HEMODIALYSIS TREATMENT', 1, ?4, ?5, ?6)");
        const QDateTime opening(kChargeDay, QTime(7, 0));
        for (int i = 0; i < shape.chargeLines; ++i) {
            const int k = (i / 6) % kCurrent;
            const int person = 1 + int((qint64(k) * 97) % kPeople);
            bindText(c, 1, QByteArray::number(person).rightJustified(8, '0'));
            bindText(c, 2, k % 2 == 0 ? QByteArray::number(100000 + k) + "B" : QByteArray::number(5000000 + k));
            bindText(c, 3, "C" + QByteArray::number(1000 + i / 6) + "K");
            sqlite3_bind_double(c, 4, 250.0 + i % 50 * 25);
            bindText(c, 5, opening.addSecs(qint64(i) * 50).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
            bindText(c, 6, k % 2 == 0 ? "O" : "I");
            stepReset(c, hd.db);
        }
        sqlite3_finalize(c);
        hd.exec("COMMIT; ANALYZE");
    }
}

// A data folder, generated on first use and kept under /tmp between runs.
QString generatedFolder(const Shape& shape)
{
    static std::map<const Shape*, QString> folders;
    QString& folder = folders[&shape];
    if (folder.isEmpty()) {
        const QString what = QStringLiteral("%1 people and %2 registrations").arg(shape.people).arg(shape.current);
        folder = bench::generatedFolder(shape.version, qPrintable(what),
                                        [&](const QString& path) { generate(path, shape); });
    }
    return folder;
}

QString dataFolder()
{
    static const QString folder = generatedFolder(kLarge);
    return folder;
}

QString procedureText()
{
    QFile res(QStringLiteral(":/database/procedures/HEMODIALYSIS/spHemo_LoadPatientList.sql"));
    if (res.open(QIODevice::ReadOnly))
        return QString::fromUtf8(res.readAll());
    QFile src(QFileInfo(QStringLiteral(__FILE__))
                  .dir()
                  .filePath(QStringLiteral("../database/procedures/HEMODIALYSIS/spHemo_LoadPatientList.sql")));
    if (!src.open(QIODevice::ReadOnly))
        throw std::runtime_error("spHemo_LoadPatientList.sql not found");
    return QString::fromUtf8(src.readAll());
}

// The list's statement on bare SQLite over the folder's two files.
sqlite3_stmt* prepareList(Bare& hd, const QDir& dir)
{
    const QByteArray attach =
        "ATTACH DATABASE '" +
        QFile::encodeName(dir.filePath(QStringLiteral("PATIENT_DATA.sqlite"))).replace("'", "''") + "' AS PATIENT_DATA";
    hd.exec(attach.constData());
    const QByteArray sql = db::EmbeddedConnection::translate(procedureText()).toUtf8();
    return hd.prepare(sql.constData());
}

// The program's connection, noting the rows of what it reads while `kept` is set: what the
// windows of a step hold, for the bare program to hold the same.
struct KeptRows {
    QStringList fields;
    QList<QStringList> rows;
};
class NotingConnection : public db::EmbeddedConnection {
public:
    using EmbeddedConnection::EmbeddedConnection;
    std::vector<KeptRows>* kept = nullptr;

protected:
    db::Recordset doQuery(const QString& sql, const QVariantList& params, int maxRows) override
    {
        return note(EmbeddedConnection::doQuery(sql, params, maxRows));
    }
    db::Recordset doCall(const QString& database, const QString& name, const QList<db::ProcArg>& args) override
    {
        return note(EmbeddedConnection::doCall(database, name, args));
    }

private:
    db::Recordset note(db::Recordset rs)
    {
        if (kept && !rs.isEmpty()) {
            KeptRows k{rs.fields(), {}};
            for (const QVariantList& row : rs.rows()) {
                QStringList cells;
                cells.reserve(row.size());
                for (const QVariant& v : row)
                    cells.append(v.toString());
                k.rows.append(std::move(cells));
            }
            kept->push_back(std::move(k));
        }
        return rs;
    }
};

// The window, created once over the generated data.
struct ListWindow {
    core::AppContext ctx;
    bench::CountingMessages messages;
    std::unique_ptr<NotingConnection> conn;
    QWidget host;
    QLineEdit* boxes[5];
    QLabel* status = new QLabel(&host);
    QPushButton* datasheet = new QPushButton(&host);
    QMenu* entries = new QMenu(&host);
    std::unique_ptr<patients::frmHemoPatients> w;

    // The main window's controls the windows use, stood in for.
    shared::MainWindowControls controls()
    {
        shared::MainWindowControls c;
        c.fraPat = &host;
        c.txtHospNum = boxes[0];
        c.txtIDNum = boxes[1];
        c.txtPatName = boxes[2];
        c.txtPatInOut = boxes[3];
        c.txtBillingDate = boxes[4];
        c.lblStatus = status;
        c.cmdDatasheet = datasheet;
        c.mnuEntries = entries;
        return c;
    }

    explicit ListWindow(const QString& folder)
    {
        conn = std::make_unique<NotingConnection>(folder);
        ctx.session.gConnection = conn.get();
        ctx.messages = &messages;
        for (auto*& b : boxes)
            b = new QLineEdit(&host);
        w = std::make_unique<patients::frmHemoPatients>(ctx, controls());
        w->Timer1->stop();
        w->showMaximized();
        QCoreApplication::processEvents();
    }
    static ListWindow& get()
    {
        // Left to the process's end: its widgets must not outlive the application,
        // which main() destroys before static objects.
        static ListWindow* instance = new ListWindow(dataFolder());
        return *instance;
    }
    static ListWindow& get(const Shape& shape)
    {
        static std::map<const Shape*, ListWindow*> windows;
        ListWindow*& w = windows[&shape];
        if (!w)
            w = new ListWindow(generatedFolder(shape));
        return *w;
    }
};

void BM_PatientListLoad(benchmark::State& state)
{
    ListWindow& lw = ListWindow::get();
    qint64 slowestNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        lw.w->LoadPatientList();
        QCoreApplication::processEvents(); // the rows painted
        slowestNs = std::max(slowestNs, t.nsecsElapsed());
    }
    const int rows = lw.w->ListView1->rowCountTotal();
    state.counters["rows"] = rows;
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    if (rows != kCurrent || lw.messages.shown)
        state.SkipWithError("the list did not load the current registrations");
    else if (slowestNs >= 500 * 1000 * 1000LL) // a nurse waits for it: well under a second
        state.SkipWithError("a load took half a second or more");
}
BENCHMARK(BM_PatientListLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PatientListBareQuery(benchmark::State& state)
{
    const QDir dir(dataFolder());
    Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
    sqlite3_stmt* s = prepareList(hd, dir);
    int rows = 0;
    for (auto _ : state) {
        for (int i = 1; i <= sqlite3_bind_parameter_count(s); ++i)
            sqlite3_bind_text(s, i, "", 0, SQLITE_STATIC);
        rows = bench::drainBound(s);
    }
    sqlite3_finalize(s);
    state.counters["rows"] = rows;
    if (rows != kCurrent)
        state.SkipWithError("the bare query did not read the current registrations");
}
BENCHMARK(BM_PatientListBareQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool registered = hdbench::registerRatio("patient list load / its query (the window's own cost)",
                                               "BM_PatientListLoad", "BM_PatientListBareQuery", 3.0);

// The unit's list shown: the load, the model and the paint of the maximised window.
void patientListShown(benchmark::State& state, const Shape* shape)
{
    ListWindow& lw = ListWindow::get(*shape);
    for (auto _ : state) {
        lw.w->LoadPatientList();
        QCoreApplication::processEvents(); // the rows painted
    }
    const int rows = lw.w->ListView1->rowCountTotal();
    state.counters["rows"] = rows;
    if (rows != shape->current || lw.messages.shown)
        state.SkipWithError("the list did not load the current registrations");
}

// The bare Qt program: the same SELECT on bare SQLite with the project's settings, its
// texts into a plain model, shown in a plain view of the same size with the same columns.
// `whileShown` runs after the loop, the list still shown.
void patientListShownBareQt(benchmark::State& state, const Shape* shape, const std::function<void()>& whileShown = {})
{
    const QDir dir(generatedFolder(*shape));
    Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
    sqlite3_stmt* s = prepareList(hd, dir);
    const char* const fields[] = {"Hospital #",   "Admission #",  "Patient Name", "admission date", "Discharged Date",
                                  "Billing Date", "Patient Type", "Status",       "pwdid"};
    int columns[std::size(fields)];
    for (size_t c = 0; c < std::size(fields); ++c) {
        columns[c] = -1;
        for (int k = 0; k < sqlite3_column_count(s); ++k)
            if (sqlite3_stricmp(sqlite3_column_name(s, k), fields[c]) == 0)
                columns[c] = k;
        if (columns[c] < 0) {
            state.SkipWithError("the query has not the list's columns");
            return;
        }
    }
    bench::PlainModel model;
    model.captions = {QStringLiteral("Hospital #"),
                      QStringLiteral("Admission #"),
                      QStringLiteral("Patient Name"),
                      QStringLiteral("Admission Date"),
                      QStringLiteral("Discharge Date"),
                      QStringLiteral("Billing Date"),
                      QStringLiteral("Patient Type"),
                      QString(),
                      QString()};
    QTreeView view;
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setModel(&model);
    const int twips[] = {1500, 1500, 3800, 2200, 2000, 2000, 1500};
    for (int c = 0; c < int(std::size(twips)); ++c)
        view.setColumnWidth(c, twips[c] / 15);
    view.setColumnHidden(7, true);
    view.setColumnHidden(8, true);
    view.showMaximized();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 1; i <= sqlite3_bind_parameter_count(s); ++i)
            sqlite3_bind_text(s, i, "", 0, SQLITE_STATIC);
        QList<QStringList> rows;
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList cells;
            cells.reserve(int(std::size(fields)));
            for (int c : columns)
                cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c))));
            rows.append(std::move(cells));
        }
        sqlite3_reset(s);
        model.reset(std::move(rows));
        QCoreApplication::processEvents(); // the rows painted
    }
    if (whileShown)
        whileShown();
    sqlite3_finalize(s);
    state.counters["rows"] = model.rowCount({});
    if (model.rowCount({}) != shape->current)
        state.SkipWithError("the bare program did not read the current registrations");
}
// Named apart (the ratios strip a benchmark's arguments from its name).
void BM_PatientListShown10k(benchmark::State& state)
{
    patientListShown(state, &kUnitSmall);
}
void BM_PatientListShownBareQt10k(benchmark::State& state)
{
    patientListShownBareQt(state, &kUnitSmall);
}
void BM_PatientListShown1M(benchmark::State& state)
{
    patientListShown(state, &kUnitLarge);
}
void BM_PatientListShownBareQt1M(benchmark::State& state)
{
    patientListShownBareQt(state, &kUnitLarge);
}
BENCHMARK(BM_PatientListShown10k)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PatientListShownBareQt10k)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PatientListShown1M)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PatientListShownBareQt1M)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registeredShown[] = {
    hdbench::registerRatio("patient list shown, 1,020 rows over 10k people / bare Qt", "BM_PatientListShown10k",
                           "BM_PatientListShownBareQt10k", 1.5),
    hdbench::registerRatio("patient list shown, 1,020 rows over 1M people / bare Qt", "BM_PatientListShown1M",
                           "BM_PatientListShownBareQt1M", 1.5),
};

// The process's resident memory, in MiB.
double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The rows the windows of each step of the day read, in order, for the bare program.
using DayRows = std::vector<std::pair<QString, std::vector<KeptRows>>>;

QDataStream& operator<<(QDataStream& out, const KeptRows& k)
{
    return out << k.fields << k.rows;
}
QDataStream& operator>>(QDataStream& in, KeptRows& k)
{
    return in >> k.fields >> k.rows;
}

constexpr char kDayRowsVariable[] = "HD_BENCH_DAY_ROWS"; // the file of the day's rows, for the child

// The bare Qt program of the day, in a process of its own: the list's rows as the list
// benchmark's bare side over the unit of a million people holds them, then for each step
// the rows its windows read (the file of kDayRowsVariable) in plain views of their own,
// then every view but the list's closed and freed memory given back, as the program does.
void BM_BareDayResidentMemory(benchmark::State& state)
{
    patientListShownBareQt(state, &kUnitLarge, [] {
        std::fprintf(stderr, "bare resident, list: %.1f\n", residentMiB());
        QFile f(qEnvironmentVariable(kDayRowsVariable));
        if (!f.open(QIODevice::ReadOnly))
            return;
        QDataStream in(&f);
        std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows;
        qint32 stepCount = 0;
        in >> stepCount;
        for (qint32 i = 0; i < stepCount; ++i) {
            QString name;
            qint32 sets = 0;
            in >> name >> sets;
            if (name.endsWith(QLatin1String(" closed"))) { // the window of that step closed
                for (qint32 k = 0; k < sets; ++k) {
                    KeptRows unused;
                    in >> unused;
                }
                const QString of = name.chopped(7);
                for (auto& [shown, window] : windows)
                    if (shown == of)
                        window.reset();
                QCoreApplication::processEvents();
                ::malloc_trim(0);
                std::fprintf(stderr, "bare resident, %s: %.1f\n", qPrintable(name), residentMiB());
                continue;
            }
            auto window = std::make_unique<QWidget>();
            auto* layout = new QVBoxLayout(window.get());
            for (qint32 k = 0; k < sets; ++k) {
                KeptRows kept;
                in >> kept;
                auto* model = new bench::PlainModel; // the window's own
                model->setParent(window.get());
                model->captions = kept.fields;
                model->rows = std::move(kept.rows);
                auto* view = new QTreeView(window.get());
                view->setRootIsDecorated(false);
                view->setUniformRowHeights(true);
                view->setModel(model);
                layout->addWidget(view);
            }
            window->resize(1000, 700);
            window->show();
            QCoreApplication::processEvents(); // the rows painted
            std::fprintf(stderr, "bare resident, %s: %.1f\n", qPrintable(name), residentMiB());
            windows.emplace_back(name, std::move(window));
        }
        windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ::malloc_trim(0);
        std::fprintf(stderr, "bare resident, closed: %.1f\n", residentMiB());
    });
}
BENCHMARK(BM_BareDayResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bare program's resident memory after each step, by the step's name.
std::map<QString, double> bareDayResidentMiB(const DayRows& day)
{
    QTemporaryFile file;
    std::map<QString, double> steps;
    if (!file.open())
        return steps;
    {
        QDataStream out(&file);
        out << qint32(day.size());
        for (const auto& [name, sets] : day) {
            out << name << qint32(sets.size());
            for (const KeptRows& k : sets)
                out << k;
        }
    }
    file.flush();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kDayRowsVariable), file.fileName());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--benchmark_filter=^BM_BareDayResidentMemory")});
    child.waitForFinished(600000);
    const QString out = QString::fromLocal8Bit(child.readAllStandardError());
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("bare resident, ")))
            continue;
        const qsizetype colon = line.lastIndexOf(QLatin1String(": "));
        steps[line.mid(15, colon - 15)] = line.mid(colon + 2).toDouble();
    }
    return steps;
}

// A modal window of the day shown, its resident memory noted, and closed.
struct MeasuredModal : ui::ModalHook {
    std::function<void(const char*)> measure; // notes the step
    const char* name = "a modal window";
    std::function<void(QDialog&)> seen; // checks what the window shows
    int run(QDialog& dialog) override
    {
        dialog.show();
        // Painted as a person sees it, pages rendered in the background too.
        QElapsedTimer painted;
        painted.start();
        while (painted.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (seen)
            seen(dialog);
        measure(name);
        dialog.hide();
        return QDialog::Rejected;
    }
};

// A nurse's day over the unit of a million people, one connection as the program holds:
// the patient list, Register (the admission search loaded), the workbench on an
// in-patient, Post Charges for him, the Daily Transaction report of the day's 1,000 charge
// lines as Reports > "Daily Transaction Report All" opens it, the report closed, then every
// window but the list closed, as the main window gives memory back when one closes. The
// resident memory after each step against a bare Qt program holding the same rows (the
// list's, then what each step read); goal at most 100 MiB at every step and, after closing,
// within 10 MiB of the list alone. Run it alone: other benchmarks of the process add their
// own.
void BM_NurseDayResidentMemory(benchmark::State& state)
{
    ListWindow& lw = ListWindow::get(kUnitLarge);
    lw.w->LoadPatientList();
    QCoreApplication::processEvents();
    std::vector<std::pair<const char*, double>> steps{{"list", residentMiB()}};
    // From here on the rows each step reads, noted for the bare program.
    DayRows day;
    std::vector<KeptRows> reading;
    auto step = [&](const char* name) {
        steps.emplace_back(name, residentMiB());
        if (std::strcmp(name, "closed") != 0)
            day.emplace_back(QString::fromLatin1(name), std::move(reading));
        reading.clear();
    };
    const db::Recordset admission =
        lw.conn->firstRows(QStringLiteral("SELECT h.IDnum, h.Hospnum FROM HEMODIALYSIS..tbHemoMaster h "
                                          "WHERE h.Dcrdate IS NULL AND h.IDnum NOT LIKE '%B' ORDER BY h.IDnum"),
                           1);
    if (admission.isEmpty()) {
        state.SkipWithError("no open in-patient registration");
        return;
    }
    const QString idNum = admission.at(0, 0).toString();
    const QString hospNum = admission.at(0, 1).toString();
    components::FinderDialog finder;
    QString server;
    finder.InitConnection(server, lw.conn.get());
    lw.ctx.gFinderDialog = &finder;
    lw.ctx.local.programFolder = QStringLiteral(HD_SOURCE_DIR); // the report templates
    bool reportShown = false;
    for (auto _ : state) {
        lw.conn->kept = &reading;
        auto* search = new registration::frmSearchPatient(lw.ctx, lw.controls(), {});
        search->resize(1000, 700);
        search->show();
        QCoreApplication::processEvents();
        search->Load();
        QCoreApplication::processEvents();
        step("Register");

        lw.ctx.patient.gSelectedIdNum = idNum;
        lw.ctx.patient.gSelectedHospNum = hospNum;
        lw.ctx.workbench.selectedPatientType = [] { return std::optional<QString>(QStringLiteral("I")); };
        workbench::frmFinal& bench = workbench::frmFinal::instance(lw.ctx);
        bench.resize(1200, 800);
        bench.show();
        bench.Timer1_Timer();
        QCoreApplication::processEvents();
        step("workbench");

        lw.boxes[0]->setText(hospNum);
        lw.boxes[1]->setText(idNum);
        lw.boxes[2]->setText(QStringLiteral("PATIENT"));
        lw.boxes[3]->setText(QStringLiteral("I"));
        lw.ctx.patient.gPatientType = QStringLiteral("I");
        lw.ctx.patient.gPostingHospNum = hospNum;
        lw.ctx.patient.gPostingIdNum = idNum;
        MeasuredModal modal;
        modal.measure = step;
        modal.name = "Post Charges";
        lw.ctx.modalHook = &modal;
        charges::frmCharge& charge = charges::frmCharge::instance(lw.ctx);
        charge.main = lw.controls();
        charge.PostChargeFromMainWindow(QStringLiteral("PATIENT"));

        // Reports > "Daily Transaction Report All": the range of the charge day, View, the viewer.
        shared::frmReportRange range(lw.ctx, &lw.host);
        range.setReportType(4);
        range.Form_Load();
        range.dtpStartDate->setDate(kChargeDay);
        range.dtpEndDate->setDate(kChargeDay);
        range.show();
        QCoreApplication::processEvents();
        modal.name = "report";
        modal.seen = [&](QDialog& dialog) {
            auto* viewer = qobject_cast<shared::frmReportviewer*>(&dialog);
            reportShown = viewer && viewer->CRViewer1->html().contains(QStringLiteral("Total of the day (1000 lines)"));
        };
        range.cmdView->click();
        lw.ctx.modalHook = nullptr;
        range.close();
        QCoreApplication::processEvents();
        step("report closed");

        charge.close();
        bench.close();
        delete search;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        lw.conn->releaseMemory();
        lw.conn->kept = nullptr;
        step("closed");
    }
    lw.ctx.gFinderDialog = nullptr;
    if (!reportShown) {
        state.SkipWithError("the report did not show the day's 1,000 lines");
        return;
    }
    const std::map<QString, double> bare = bareDayResidentMiB(day);
    double highest = 0;
    for (const auto& [name, mib] : steps) {
        const auto held = bare.find(QString::fromLatin1(name));
        const double bareMiB = held == bare.end() ? 0 : held->second;
        qsizetype rows = std::strcmp(name, "list") == 0 ? lw.w->ListView1->rowCountTotal() : 0;
        for (const auto& [read, sets] : day)
            if (read == QLatin1String(name))
                for (const KeptRows& k : sets)
                    rows += k.rows.size();
        std::fprintf(stderr,
                     "resident memory, %s: %.1f MiB, %lld rows read (bare Qt program with the same rows: %.1f MiB)\n",
                     name, mib, static_cast<long long>(rows), bareMiB);
        state.counters[std::string("rss_") + name + "_MiB"] = mib;
        state.counters[std::string("rss_bare_") + name + "_MiB"] = bareMiB;
        highest = std::max(highest, mib);
    }
    std::fprintf(stderr, "highest %.1f MiB (goal 100), closed %.1f MiB over the list alone (goal 10)%s\n", highest,
                 steps.back().second - steps.front().second, lw.messages.shown ? ", messages were shown" : "");
}
BENCHMARK(BM_NurseDayResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Register's admission search as the toolbar's Register opens it (open in-patient
// admissions, no filter) over the unit of a million people.
void BM_RegisterSearch1M(benchmark::State& state)
{
    db::EmbeddedConnection conn(generatedFolder(kUnitLarge));
    int rows = 0;
    for (auto _ : state) {
        const db::Recordset rs =
            conn.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_GetPatient"),
                               {QStringLiteral("I"), QString(), QString(), QString()});
        rows = rs.recordCount();
        hdbench::keep(rows);
    }
    state.counters["rows"] = rows;
    if (rows == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_RegisterSearch1M)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The finder's search of the patient master by name prefixes, as typed (lower
// case, beyond A-Z), against bare SQLite running the same statement on the same
// index (the prefix ranges added, the same folding).
const char* const kNameSearch = "SELECT HospNum, LastName, FirstName, MiddleName FROM PATIENT_DATA..tbMaster "
                                "WHERE LastName LIKE ? AND FirstName LIKE ? ORDER BY LastName, FirstName";

int nameSearchRows = -1; // what the program's search found, for the bare side to match

void BM_MasterNameSearch(benchmark::State& state)
{
    db::EmbeddedConnection conn(dataFolder());
    const QString sql = QString::fromLatin1(kNameSearch);
    int rows = 0;
    for (auto _ : state) {
        db::Recordset rs = conn.query(sql, {QStringLiteral("muñoz%"), QStringLiteral("jo%")});
        rows = rs.recordCount();
        for (; !rs.eof(); rs.next())
            benchmark::DoNotOptimize(rs.value(1).constData());
    }
    state.counters["rows"] = rows;
    nameSearchRows = rows;
    if (rows == 0)
        state.SkipWithError("the search found nobody named MUÑOZ, JO...");
}
BENCHMARK(BM_MasterNameSearch)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_MasterNameSearchBare(benchmark::State& state)
{
    const QDir dir(dataFolder());
    Bare bare(dir.filePath(QStringLiteral("PATIENT_DATA.sqlite")));
    const QByteArray sql = QByteArray(kNameSearch).replace("PATIENT_DATA..", "");
    sqlite3_stmt* s = bare.prepare(sql.constData());
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(s, 1, "muñoz%", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, "jo%", -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            ++rows;
        }
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    state.counters["rows"] = rows;
    if (rows == 0 || (nameSearchRows >= 0 && rows != nameSearchRows))
        state.SkipWithError("the bare search did not find the program's rows");
}
BENCHMARK(BM_MasterNameSearchBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registeredSearch =
    hdbench::registerRatio("master name search", "BM_MasterNameSearch", "BM_MasterNameSearchBare", 1.5);

int masterSearchRows = -1; // what the procedure found, for the bare side to match

// The master patient search as the registration clerk runs it: the embedded
// procedure with a last and a first name prefix typed in lower case, every
// other criterion empty, against bare SQLite running the procedure's statement.
void BM_MasterPatientSearchProcedure(benchmark::State& state)
{
    db::EmbeddedConnection conn(dataFolder());
    int rows = 0;
    for (auto _ : state) {
        db::Recordset rs = conn.callProcedure(
            QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_MasterPatientSearch"),
            {QStringLiteral("muñoz"), QStringLiteral("jo"), QString(), QString(), QString(), QString(), 0, 0});
        rows = rs.recordCount();
        for (; !rs.eof(); rs.next())
            benchmark::DoNotOptimize(rs.value(1).constData());
    }
    state.counters["rows"] = rows;
    masterSearchRows = rows;
    if (rows == 0)
        state.SkipWithError("the master search found nobody named MUÑOZ, JO...");
}
BENCHMARK(BM_MasterPatientSearchProcedure)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_MasterPatientSearchBare(benchmark::State& state)
{
    const QDir dir(dataFolder());
    Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
    for (const char* name : {"PATIENT_DATA", "BUILD_FILE"}) {
        const QByteArray attach =
            "ATTACH DATABASE '" +
            QFile::encodeName(dir.filePath(QLatin1String(name) + QStringLiteral(".sqlite"))).replace("'", "''") +
            "' AS " + name;
        hd.exec(attach.constData());
    }
    QFile res(QStringLiteral(":/database/procedures/PATIENT_DATA/sp_Adm_MasterPatientSearch.sql"));
    if (!res.open(QIODevice::ReadOnly)) {
        state.SkipWithError("sp_Adm_MasterPatientSearch.sql not found");
        return;
    }
    const QByteArray sql = db::EmbeddedConnection::translate(QString::fromUtf8(res.readAll())).toUtf8();
    sqlite3_stmt* s = hd.prepare(sql.constData());
    const char* const values[] = {"muñoz", "jo", "", "", "", "", "0", "0"};
    int rows = 0;
    for (auto _ : state) {
        for (int i = 1; i <= sqlite3_bind_parameter_count(s); ++i) {
            const QByteArray name(sqlite3_bind_parameter_name(s, i));
            const int p = name.mid(2).toInt();
            sqlite3_bind_text(s, i, values[p - 1], -1, SQLITE_STATIC);
        }
        rows = bench::drainBound(s);
    }
    sqlite3_finalize(s);
    state.counters["rows"] = rows;
    if (rows == 0 || (masterSearchRows >= 0 && rows != masterSearchRows))
        state.SkipWithError("the bare search did not find the procedure's rows");
}
BENCHMARK(BM_MasterPatientSearchBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registeredMasterSearch = hdbench::registerRatio(
    "master patient search / bare SQLite", "BM_MasterPatientSearchProcedure", "BM_MasterPatientSearchBare", 2.0);

} // namespace
