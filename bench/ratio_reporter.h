// The shared ending of every benchmark here: the usual table, then each case's
// time as a ratio of a baseline measured in the same run, so a figure means
// the same on a fast machine and a slow one.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace gb::bench {

// CPU time for work that keeps the processor busy; real time where waiting is
// the cost (a disk's fsync, a child process starting).
enum class Clock { Cpu, Real };

// numerator / baseline, both benchmark function names ("BM_..."). A ratio whose
// sides did not run (filtered out, or skipped with an error) is left out.
struct Ratio {
    std::string numerator;
    std::string baseline;
    Clock clock = Clock::Cpu;
};

// Prints as usual and keeps every repetition's time per function name, in
// seconds whatever unit the benchmark reports in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median over repetitions, not the mean: one repetition slowed by
    // something else on the machine would pull a mean, and with it the ratio.
    // 0 when the function has no run.
    double median(const std::string& name, Clock clock) const;

    void print_ratios(const std::vector<Ratio>& ratios) const;

private:
    struct Times {
        std::vector<double> cpu, real;
    };
    std::map<std::string, Times> times_;
};

// main() for a benchmark: runs what the command line selects and prints the
// ratios. `interleave` turns random interleaving on by default (a flag on the
// command line still wins), so repetitions of the cases alternate and a slow
// spell on the machine falls on all of them alike.
int run_benchmarks_with_ratios(int argc, char** argv, const std::vector<Ratio>& ratios, bool interleave);

}  // namespace gb::bench
