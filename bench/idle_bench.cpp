// What the main menu costs while nothing but a blink moves: the game runs the
// menu for 60 and for 360 frames (the backend's 60 fps limit paces it) and the
// figure is the CPU time of the 300 frames between (loading the scene does not
// count), now against then; the cores they keep busy are printed too. Both
// sides run in the same run: the game as built, against the same binary
// drawing every frame anew (GB_REDRAW_EVERY_FRAME=1), or against an older
// binary named with --before PATH (the game as it was before a change).
// --data DIR starts every run from a copy of the data folder DIR (say, one
// where the first start's consent panel was answered: the menu as seen after).
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/idle_bench [repetitions] [--before PATH] [--data DIR]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/child_usage.h"

int main(int argc, char** argv) {
    int reps = 5;
    std::string before, seed;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
            before = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            seed = argv[++i];
        else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: idle_bench [repetitions] [--before GAME_BINARY] [--data DATA_DIR]\n");
            return 0;
        } else
            reps = std::max(1, std::atoi(argv[i]));
    }
    const std::string game = GB_GAME_BINARY;
    const std::string data = "/tmp/gb-idle-bench-" + std::to_string(getpid());
    const char* scene = std::getenv("GB_BENCH_SCENE") ? std::getenv("GB_BENCH_SCENE") : "MainMene";
    std::vector<std::string> args_now = {game, "--scene", scene, "--frames", "360", "--data-dir", data};
    std::vector<std::string> args_then = args_now;
    std::vector<std::string> env_then;
    if (before.empty())
        env_then = {"GB_REDRAW_EVERY_FRAME=1"};
    else
        args_then[0] = before;
    const std::string rm = "rm -rf '" + data + "'";
    auto fresh_data = [&] {
        if (seed.empty()) return true;
        std::string cp = rm + " && cp -r '" + seed + "' '" + data + "'";
        return std::system(cp.c_str()) == 0;
    };
    auto run_both = [&](const std::vector<std::string>& args, const std::vector<std::string>& env) {
        gb::bench::Usage u;
        if (!fresh_data()) return u;
        auto shorter = args;
        shorter[4] = "60";
        auto a = gb::bench::run(shorter, env);
        if (!fresh_data()) return u;
        auto b = gb::bench::run(args, env);
        u.ok = a.ok && b.ok && b.wall > a.wall;
        u.cpu = b.cpu - a.cpu;
        u.wall = b.wall - a.wall;
        return u;
    };
    auto cores = [](const gb::bench::Usage& u) { return u.cpu / u.wall; };
    std::printf("%s idle for 300 frames; now against %s%s%s\n", scene,
                before.empty() ? "drawing every frame" : before.c_str(), seed.empty() ? "" : "; data from ",
                seed.c_str());
    gb::bench::Series ratio;
    for (int i = 0; i < reps; ++i) {
        auto then = run_both(args_then, env_then);
        auto now = run_both(args_now, {});
        if (!then.ok || !now.ok) {
            std::fprintf(stderr, "idle_bench: a run of the game failed\n");
            continue;
        }
        std::printf("  cores busy: then %.2f, now %.2f\n", cores(then), cores(now));
        // CPU for the same 300 frames: where the machine caps the cores a
        // process may use, a busy menu shows as slower frames, not more cores.
        ratio.add(now.cpu, then.cpu);
    }
    ratio.print("CPU for the 300 idle frames, now / then", 1.0 / 3);
    return std::system(rm.c_str()) == 0 ? 0 : 1;
}
