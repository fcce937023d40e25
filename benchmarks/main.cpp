// Runs every registered benchmark, then the two sides of each registered ratio whose sides
// both ran, alone and in turn (project, baseline, baseline, project, ...) for more rounds, and
// prints each ratio's median over the rounds with its minimum. HD_BENCH_ROUNDS sets the
// rounds (9; 1 keeps the first run only).
#include "Ratio.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console output, plus each benchmark's real time per iteration in seconds.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        record(runs);
        ConsoleReporter::ReportRuns(runs);
    }

    void record(const std::vector<Run>& runs)
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find('/'));
            seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    std::map<std::string, double> seconds;
};

// Records the real times of the extra rounds without printing them.
class QuietReporter : public RecordingReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { record(runs); }
    void Finalize() override {}
};

// The real time of one benchmark run alone, or a negative number when it did not run.
double runAlone(const std::string& name)
{
    QuietReporter quiet;
    benchmark::RunSpecifiedBenchmarks(&quiet, "^" + name + "(/|$)");
    const auto it = quiet.seconds.find(name);
    return it == quiet.seconds.end() ? -1.0 : it->second;
}

} // namespace

int main(int argc, char** argv)
{
    // Some benchmarks build windows; they need an application, shown nowhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const int rounds = std::max(
        1, qEnvironmentVariableIntValue("HD_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("HD_BENCH_ROUNDS") : 9);
    for (const hdbench::Ratio& r : hdbench::ratios()) {
        const auto m = reporter.seconds.find(r.measured);
        const auto b = reporter.seconds.find(r.baseline);
        if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) {
            std::printf("%s: not measured\n", r.label.c_str());
            continue;
        }
        std::vector<double> ratios{m->second / b->second};
        for (int round = 1; round < std::max(rounds, r.minRounds); ++round) {
            double measured, baseline;
            if (round % 2) {
                baseline = runAlone(r.baseline);
                measured = runAlone(r.measured);
            } else {
                measured = runAlone(r.measured);
                baseline = runAlone(r.baseline);
            }
            if (measured > 0 && baseline > 0)
                ratios.push_back(measured / baseline);
        }
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        std::printf("%s: ratio %.2f median, %.2f min of %zu rounds (goal <= %.2f)%s\n", r.label.c_str(), median,
                    ratios.front(), ratios.size(), r.goal, median <= r.goal ? "" : " MISSED");
    }
    return 0;
}
