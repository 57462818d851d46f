#pragma once
// Benchmarks that measure whole programs: run one as a child process and read
// what the kernel counted for it (CPU of every thread, peak RSS), then keep the
// ratios of one side to the other over repetitions.
#include <string>
#include <vector>

namespace gb::bench {

struct Usage {
    bool ok = false;           // ran and exited with 0
    double cpu = 0, wall = 0;  // seconds
    double rss = 0;            // peak resident set, KiB
};

// Runs args[0] (a path) with the rest as arguments and this environment plus
// `env` ("NAME=value" entries); its stdout goes to /dev/null when `quiet`.
Usage run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, bool quiet = true);

// This program's own path, to run it again as a child.
std::string self_path();

// "MESA_SHADER_CACHE_DIR=..." naming where Mesa keeps compiled shaders for
// this user: a child given a cache folder of its own (XDG_CACHE_HOME) to start
// the game's raster cache cold would otherwise find Mesa's cache cold too,
// and compile every shader again, which the floor programs never do.
std::string usual_shader_cache();

// Ratios seen over repetitions, printed as the median with the spread.
struct Series {
    std::vector<double> r;
    void add(double num, double den) {
        if (den > 0) r.push_back(num / den);
    }
    // goal <= 0: no goal to judge against.
    void print(const char* what, double goal) const;
};

}  // namespace gb::bench
