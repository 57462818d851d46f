// What the main menu costs while nothing but a blink moves: the game runs the
// menu for a fixed number of frames (the backend's 60 fps limit paces it) and
// the figure is the cores it keeps busy, CPU seconds per wall second. Both
// sides run in the same run: the game as built, against the same binary
// drawing every frame anew (GB_REDRAW_EVERY_FRAME=1), or against an older
// binary named with --before PATH (the game as it was before a change).
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/idle_bench [repetitions] [--before PATH]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/child_usage.h"

int main(int argc, char** argv) {
    int reps = 5;
    std::string before;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
            before = argv[++i];
        else
            reps = std::max(1, std::atoi(argv[i]));
    }
    const std::string game = GB_GAME_BINARY;
    const std::string data = "/tmp/gb-idle-bench-" + std::to_string(getpid());
    const char* scene = std::getenv("GB_BENCH_SCENE") ? std::getenv("GB_BENCH_SCENE") : "MainMene";
    auto cores = [](const gb::bench::Usage& u) { return u.wall > 0 ? u.cpu / u.wall : 0; };
    std::vector<std::string> args_now = {game, "--scene", scene, "--frames", "300", "--data-dir", data};
    std::vector<std::string> args_then = args_now;
    std::vector<std::string> env_then;
    if (before.empty())
        env_then = {"GB_REDRAW_EVERY_FRAME=1"};
    else
        args_then[0] = before;
    std::printf("%s idle for 300 frames; now against %s\n", scene,
                before.empty() ? "drawing every frame" : before.c_str());
    gb::bench::Series ratio;
    for (int i = 0; i < reps; ++i) {
        auto then = gb::bench::run(args_then, env_then);
        auto now = gb::bench::run(args_now);
        if (!then.ok || !now.ok) {
            std::fprintf(stderr, "idle_bench: a run of the game failed\n");
            continue;
        }
        std::printf("  cores busy: then %.2f, now %.2f\n", cores(then), cores(now));
        ratio.add(cores(now), cores(then));
    }
    ratio.print("idle CPU now / then", 1.0 / 3);
    std::string rm = "rm -rf '" + data + "'";
    return std::system(rm.c_str()) == 0 ? 0 : 1;
}
