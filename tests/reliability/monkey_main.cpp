// The monkey over every scene of the scene list, one episode per scene in
// turn, until the frames are spent. Prints the replay line of any failure.
//
//   gb_monkey [--frames N] [--episode F] [--seed S] [--scene NAME] [--scenes-dir DIR]
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_scripts.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "tests/reliability/monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#define GB_HAS_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GB_HAS_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef GB_HAS_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// What runs now, for the one line a crash or a hang leaves behind.
char g_replay[512] = "";
constexpr unsigned kEpisodeSeconds = 120;  // wall time after which an episode counts as hung

void say_replay() {
    const char prefix[] = "monkey: FAILED; replay with: ";
    (void)!write(2, prefix, sizeof prefix - 1);
    (void)!write(2, g_replay, std::strlen(g_replay));
    (void)!write(2, "\n", 1);
}

void on_fatal_signal(int sig) {
    if (sig == SIGALRM) {
        const char hung[] = "monkey: an episode ran past its time (a hang)\n";
        (void)!write(2, hung, sizeof hung - 1);
    }
    say_replay();
    signal(sig, SIG_DFL);
    raise(sig == SIGALRM ? SIGABRT : sig);
}

long rss_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::vector<std::string> scene_list(const std::string& dir) {
    std::vector<std::string> out;
    std::ifstream in(dir + "/scene_list.txt");
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    long long total = 60000, episode = 2000;
    uint64_t seed = 1;
    std::string only, dir = std::string(GB_SOURCE_DIR) + "/scenes";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--frames") total = std::atoll(v.c_str());
        else if (a == "--episode") episode = std::atoll(v.c_str());
        else if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--scene") only = v;
        else if (a == "--scenes-dir") dir = v;
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--episode F] [--seed S] [--scene NAME] [--scenes-dir DIR]\n",
                         argv[0]);
            return 2;
        }
    }
    std::vector<std::string> scenes = only.empty() ? scene_list(dir) : std::vector<std::string>{only};
    if (scenes.empty()) {
        std::fprintf(stderr, "monkey: no scenes in %s/scene_list.txt\n", dir.c_str());
        return 2;
    }
#ifdef GB_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(say_replay);
#endif
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) signal(sig, on_fatal_signal);

    const auto started = std::chrono::steady_clock::now();
    monkey::Counts sum;
    long long script_errors = 0, episodes = 0;
    int failed_loads = 0;
    long rss_start = 0;
    for (long long round = 0; sum.frames < total; ++round) {
        for (size_t i = 0; i < scenes.size() && sum.frames < total; ++i) {
            // Each episode its own seed, printed with its scene, so it replays alone.
            const uint64_t s = only.empty() ? seed * 1000003 + static_cast<uint64_t>(round) * 1009 + i : seed;
            const long long frames = std::min(episode, total - sum.frames);
            std::snprintf(g_replay, sizeof g_replay, "%s --scene %s --seed %llu --frames %lld --episode %lld",
                          argv[0], scenes[i].c_str(), static_cast<unsigned long long>(s), frames, frames);
            alarm(kEpisodeSeconds);
            gb::Game::Options opts;
            opts.scenes_dir = dir;
            opts.seed = s;
            opts.register_scripts = register_game_scripts;
            gb::Game game(opts);
            if (!game.load(scenes[i])) {
                std::fprintf(stderr, "monkey: cannot load \"%s\": %s\n", scenes[i].c_str(),
                             game.world().scenes().last_error().c_str());
                ++failed_loads;
                sum.frames += frames;  // spent, so a broken list cannot loop forever
                continue;
            }
            monkey::Monkey m(game, s);
            m.run(frames);
            const auto& c = m.counts();
            sum.frames += c.frames;
            sum.taps += c.taps;
            sum.drags += c.drags;
            sum.backs += c.backs;
            sum.tilts += c.tilts;
            script_errors += game.world().script_errors();
            ++episodes;
        }
        if (round == 0) rss_start = rss_kb();  // after every scene has been seen once
    }
    alarm(0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "monkey: %lld frames in %lld episodes over %zu scene(s): %lld taps, %lld drags, %lld backs, %lld tilts; "
        "0 crashes, %d scene(s) that would not load, %lld script error(s); memory %ld KB after the first round, "
        "%ld KB at the end; %.1f s (%.0f frames/s)\n",
        sum.frames, episodes, scenes.size(), sum.taps, sum.drags, sum.backs, sum.tilts, failed_loads, script_errors,
        rss_start, rss_kb(), seconds, sum.frames / std::max(seconds, 1e-9));
    return failed_loads == 0 ? 0 : 1;
}
