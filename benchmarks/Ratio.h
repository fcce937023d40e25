#pragma once

// Pairs of benchmarks whose real times are compared after a run: the ratio of
// the first to the second is printed against a goal. Register from a static
// initialiser:
//   static const bool r = hdbench::registerRatio("label", "BM_Ours", "BM_Baseline", 1.5);

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace hdbench {

struct Ratio {
    std::string label;
    std::string measured; // benchmark name
    std::string baseline; // benchmark name
    double goal;          // measured / baseline at most
    int minRounds = 0;    // rounds at least, whatever HD_BENCH_ROUNDS says
};

inline std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> all;
    return all;
}

inline bool registerRatio(std::string label, std::string measured, std::string baseline, double goal, int minRounds = 0)
{
    ratios().push_back({std::move(label), std::move(measured), std::move(baseline), goal, minRounds});
    return true;
}

// Keeps a count the loop computes, for use after the loop. benchmark::DoNotOptimize on a
// writable int uses the in-out constraint "+m,r", with which GCC 12 drops the stores to the
// variable: read after the loop it held whatever the stack held (a count of 0, "no rows").
// The read-only form leaves the variable to the compiler.
template <class T>
inline void keep(const T& value)
{
    benchmark::DoNotOptimize(value);
}

} // namespace hdbench
