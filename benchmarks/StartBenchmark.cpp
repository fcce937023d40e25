// The start as a nurse waits for it: from the program started to its log-in window painted,
// over the demo data, the whole process (loading, the data folder's checks, the statements up
// to the log-in) against a bare Qt program started the same way that runs the same statements
// (recorded once from the program, with their values) on plain SQLite and paints a plain
// dialog of the log-in window's size.

#include "Ratio.h"
#include "start/StartRecording.h"

#include "db/Schema.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct StartFolders {
    QTemporaryDir data;
    QString recording;
    int statements = 0;
    StartFolders()
    {
        db::Schema::initialise(data.path(), true);
        recording = QDir(data.path()).filePath(QStringLiteral("start.rec"));
    }
    static StartFolders& get()
    {
        static StartFolders f;
        return f;
    }
};

// Starts a program and waits for its "painted" line; answers the nanoseconds from the start,
// or -1 (with the program's line in `said`).
qint64 startOnce(const std::vector<std::string>& args, std::string& said, const char* recordTo = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HD_START_RECORD=", 16) != 0)
            env.emplace_back(*e);
    if (recordTo)
        env.push_back(std::string("HD_START_RECORD=") + recordTo);
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        said = "cannot start " + args[0];
        return -1;
    }
    said.clear();
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        said += c;
    const qint64 ns = t.nsecsElapsed();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return said == "painted" ? ns : -1;
}

std::vector<std::string> programArgs()
{
    return {HD_START_PROBE, "--data", StartFolders::get().data.path().toStdString(), "--demo"};
}

// The statements of one start, recorded from the program once.
bool recorded(std::string& said)
{
    StartFolders& f = StartFolders::get();
    static bool done = false;
    if (!done) {
        if (startOnce(programArgs(), said, qPrintable(f.recording)) < 0)
            return false;
        for (const startrec::Record& r : startrec::read(qPrintable(f.recording)))
            f.statements += r.kind == 'S';
        done = true;
    }
    return true;
}

void BM_StartToLoginPainted(benchmark::State& state)
{
    std::string said;
    if (!recorded(said)) {
        state.SkipWithError(("the program's start could not be recorded: " + said).c_str());
        return;
    }
    for (auto _ : state) {
        const qint64 ns = startOnce(programArgs(), said);
        if (ns < 0) {
            state.SkipWithError(("the program did not paint its log-in window: " + said).c_str());
            return;
        }
        state.SetIterationTime(double(ns) / 1e9);
    }
}
BENCHMARK(BM_StartToLoginPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_StartToLoginPaintedBareQt(benchmark::State& state)
{
    std::string said;
    if (!recorded(said)) {
        state.SkipWithError(("the program's start could not be recorded: " + said).c_str());
        return;
    }
    StartFolders& f = StartFolders::get();
    const std::vector<std::string> args = {HD_START_BARE, f.recording.toStdString()};
    for (auto _ : state) {
        const qint64 ns = startOnce(args, said);
        if (ns < 0) {
            state.SkipWithError(("the bare program did not paint its dialog: " + said).c_str());
            return;
        }
        state.SetIterationTime(double(ns) / 1e9);
    }
    state.counters["statements"] = f.statements;
}
BENCHMARK(BM_StartToLoginPaintedBareQt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

[[maybe_unused]] const bool kRatio = hdbench::registerRatio(
    "start to the log-in window painted / bare Qt", "BM_StartToLoginPainted", "BM_StartToLoginPaintedBareQt", 1.15, 12);

} // namespace
