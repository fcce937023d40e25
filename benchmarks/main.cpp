// Runs every registered benchmark, then prints the registered ratios.
#include "Ratio.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console output, plus each benchmark's real time per iteration in seconds.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find('/'));
            seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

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

    for (const hdbench::Ratio& r : hdbench::ratios()) {
        const auto m = reporter.seconds.find(r.measured);
        const auto b = reporter.seconds.find(r.baseline);
        if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) {
            std::printf("%s: not measured\n", r.label.c_str());
            continue;
        }
        const double ratio = m->second / b->second;
        std::printf("%s: ratio %.2f (goal <= %.2f)%s\n", r.label.c_str(), ratio, r.goal,
                    ratio <= r.goal ? "" : " MISSED");
    }
    return 0;
}
