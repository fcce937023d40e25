// The log-in as a nurse waits for it, from the moment OK is pressed to the main
// window with the patient list painted, over the demo data: the program's
// start-up against a bare Qt program doing the same work, that is bare SQLite
// with the program's settings running the statements the program ran (recorded
// once, with their values) and a plain main window of the same size showing the
// list's rows in a plain view.

#include "BareSqlite.h"
#include "BenchData.h"
#include "PlainModel.h"
#include "Ratio.h"

#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "shell/ShellTestSupport.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

// The demo data and a program folder with the announcer character.
struct Folders {
    QTemporaryDir data;
    QTemporaryDir program;
    Folders()
    {
        db::Schema::initialise(data.path(), true);
        shelltest::writeCharacter(program.path());
    }
    static Folders& get()
    {
        static Folders f;
        return f;
    }
};

// Answers the log-in dialog with the demo's codes; the clock starts as OK is pressed.
class LoginAnswer : public ui::ModalHook {
public:
    QElapsedTimer pressed;
    std::function<void()> beforeOk;
    int run(QDialog& d) override
    {
        auto& login = dynamic_cast<components::frmLogin&>(d);
        login.txtEmployeeCode->setText(QStringLiteral("DEMO"));
        login.txtAccessCode->setText(QStringLiteral("demo"));
        if (beforeOk)
            beforeOk();
        pressed.start();
        login.cmdOK->click();
        return d.result();
    }
};

// One start of the program up to the list painted; answers the nanoseconds from OK, or -1.
struct Start {
    core::AppContext ctx;
    bench::CountingMessages messages;
    LoginAnswer answer;
    db::EmbeddedConnection* conn = nullptr;
    std::unique_ptr<shell::Startup> startup;
    int rows = -1;

    qint64 run()
    {
        Folders& f = Folders::get();
        ctx.local.dataFolder = f.data.path();
        ctx.local.programFolder = f.program.path();
        ctx.local.demo = true;
        ctx.messages = &messages;
        ctx.modalHook = &answer;
        startup = std::make_unique<shell::Startup>(ctx, [this] {
            auto c = std::make_unique<db::EmbeddedConnection>(ctx.local.dataFolder);
            conn = c.get();
            return c;
        });
        if (!startup->run())
            return -1;
        QCoreApplication::processEvents(); // the window and the list painted
        const qint64 ns = answer.pressed.nsecsElapsed();
        rows = startup->mainWindow()->patientList()->ListView1->rowCountTotal();
        return messages.shown ? -1 : ns;
    }
    ~Start()
    {
        if (startup && startup->mainWindow())
            startup->mainWindow()->close();
    }
};

int programRows = -1; // the list's rows after the program's log-in, for the bare side to match

void BM_LoginToListPainted(benchmark::State& state)
{
    for (auto _ : state) {
        Start s;
        const qint64 ns = s.run();
        if (ns < 0) {
            state.SkipWithError("the log-in did not reach the patient list");
            return;
        }
        state.SetIterationTime(double(ns) / 1e9);
        programRows = s.rows;
    }
    state.counters["rows"] = programRows;
}
BENCHMARK(BM_LoginToListPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The statements of one log-in, from OK to the list painted, as the program ran them, with
// the rows each gave.
const bench::Recording& loginStatements()
{
    static const bench::Recording trace = [] {
        bench::Recording t;
        Start s;
        s.answer.beforeOk = [&] {
            sqlite3_trace_v2(s.conn->handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, bench::recordWithRows, &t);
        };
        if (s.run() < 0)
            t = {};
        sqlite3_trace_v2(s.conn->handle(), 0, nullptr, nullptr);
        t.last.clear();
        return t;
    }();
    return trace;
}

void BM_LoginToListPaintedBareQt(benchmark::State& state)
{
    const bench::Recording& trace = loginStatements();
    if (trace.ran.empty()) {
        state.SkipWithError("the program's log-in could not be recorded");
        return;
    }
    int rows = -1;
    QByteArray differs; // the first statement whose rows were not the program's
    QElapsedTimer t;
    for (auto _ : state) {
        // A new connection of the program's settings, attached files and functions, used
        // bare: opened before OK is pressed, as the program's is.
        db::EmbeddedConnection owner(Folders::get().data.path());
        sqlite3* bare = owner.handle();
        t.start();
        auto model = std::make_unique<bench::PlainModel>();
        for (size_t i = 0; i < trace.ran.size(); ++i) {
            const bench::Ran& ran = trace.ran[i];
            sqlite3_stmt* s = nullptr;
            if (ran.unread ||
                sqlite3_prepare_v2(bare, ran.sql.constData(), int(ran.sql.size()), &s, nullptr) != SQLITE_OK) {
                state.SkipWithError(ran.unread ? "a statement's values could not be read" : sqlite3_errmsg(bare));
                return;
            }
            bench::bindValues(s, ran.values);
            const int columns = sqlite3_column_count(s);
            // The list's statement gives the rows shown.
            const bool list = columns > 1 && qstrcmp(sqlite3_column_name(s, 0), "Hospital #") == 0 &&
                              qstrcmp(sqlite3_column_name(s, 1), "Admission #") == 0;
            if (list)
                for (int c = 0; c < columns; ++c)
                    model->captions.append(QString::fromUtf8(sqlite3_column_name(s, c)));
            int rc;
            int n = 0;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                ++n;
                QStringList cells;
                for (int c = 0; c < columns; ++c) {
                    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                    if (list)
                        cells.append(QString::fromUtf8(text));
                    else
                        benchmark::DoNotOptimize(text);
                }
                if (list)
                    model->rows.append(std::move(cells));
            }
            if (rc != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(bare));
                sqlite3_finalize(s);
                return;
            }
            sqlite3_finalize(s);
            if (n != trace.rows[i] && differs.isEmpty())
                differs = ran.sql.left(80) + ": " + QByteArray::number(n) + " rows, the program's " +
                          QByteArray::number(trace.rows[i]);
        }
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.showMaximized();
        auto* view = new QTreeView;
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        view->setModel(model.get());
        QMdiSubWindow* sub = area->addSubWindow(view);
        sub->showMaximized();
        QCoreApplication::processEvents(); // the window and the list painted
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        rows = model->rowCount({});
    }
    state.counters["rows"] = rows;
    state.counters["statements"] = double(trace.ran.size());
    if (!differs.isEmpty())
        state.SkipWithError(differs.constData());
    else if (rows <= 0 || (programRows >= 0 && rows != programRows))
        state.SkipWithError("the bare program did not show the program's rows");
}
BENCHMARK(BM_LoginToListPaintedBareQt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool registered = hdbench::registerRatio("log-in accepted to the list painted / bare Qt", "BM_LoginToListPainted",
                                               "BM_LoginToListPaintedBareQt", 1.3);

} // namespace
