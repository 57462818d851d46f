/*
 * Collects per-iteration times while the benchmark library reports its runs, then prints chosen
 * pairs as ratios of medians. Each ReportRuns call adds to a map keyed by function name, and
 * print_ratios reads that map, so it has to come after the benchmarks have run. A name with no
 * times yields a median of 0, which drops its ratio from the output.
 */
#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace gb::bench {

namespace {

// Takes its own copy, so sorting leaves the stored times in run order. An even count averages the
// middle two: 1, 2, 3, 10 gives 2.5.
double median_of(std::vector<double> t) {
    if (t.empty()) return 0.0;
    std::sort(t.begin(), t.end());
    const size_t mid = t.size() / 2;
    return t.size() % 2 ? t[mid] : (t[mid - 1] + t[mid]) / 2;
}

std::string_view shown(std::string_view name) {
    if (name.starts_with("BM_")) name.remove_prefix(3);
    return name;
}

}  // namespace

// Colour only on a terminal, so a saved log stays readable.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregate rows such as mean and stddev;
        // counting those as samples would skew the median.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        // The adjusted times are already scaled to the benchmark's unit, so 5 ms arrives as 5 and
        // is multiplied by 1/1000.
        const double to_seconds = 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        Times& t = times_[run.run_name.function_name];
        t.cpu.push_back(run.GetAdjustedCPUTime() * to_seconds);
        t.real.push_back(run.GetAdjustedRealTime() * to_seconds);
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::median(const std::string& name, Clock clock) const {
    auto it = times_.find(name);
    if (it == times_.end()) return 0.0;
    return median_of(clock == Clock::Cpu ? it->second.cpu : it->second.real);
}

void RatioReporter::print_ratios(const std::vector<Ratio>& ratios) const {
    bool first = true;
    for (const Ratio& r : ratios) {
        const double top = median(r.numerator, r.clock), base = median(r.baseline, r.clock);
        if (top <= 0 || base <= 0) continue;
        // Prints the separating blank line once, and only if some ratio is printed.
        if (std::exchange(first, false)) std::printf("\n");
        const std::string_view a = shown(r.numerator), b = shown(r.baseline);
        const double x = top / base;
        // About three significant figures: runs do not repeat closer than that.
        const int decimals = x >= 100 ? 0 : x >= 10 ? 1 : 2;
        std::printf("%.*s / %.*s (median %s time): %.*fx\n", int(a.size()), a.data(), int(b.size()), b.data(),
                    r.clock == Clock::Cpu ? "CPU" : "real", decimals, x);
    }
    std::fflush(stdout);
}

int run_benchmarks_with_ratios(int argc, char** argv, const std::vector<Ratio>& ratios, bool interleave) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave_flag = "--benchmark_enable_random_interleaving=true";
    // Right after the program name, so a flag given on the command line comes later and wins.
    if (interleave && !args.empty()) args.insert(args.begin() + 1, interleave_flag.data());
    // Counted before the terminating null is added, so the null is not taken for an argument.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios(ratios);
    benchmark::Shutdown();
    return 0;
}

}  // namespace gb::bench
