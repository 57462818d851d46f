// The monkey over every scene of the scene list, one episode per scene in
// turn, until the frames are spent. Prints the replay line of any failure.
//
//   gb_monkey [--frames N] [--episode F] [--seed S] [--scene NAME] [--scenes-dir DIR] [--way-home 0|1|back]
//             [--data-dir DIR] [--assets-dir DIR] [--play FILE]... [--plays DIR] [--stay 0|1]
//
// --play (given once or more, or --plays DIR for every play there) starts each episode from a play script instead
// of a bare scene: the play runs for a seeded part of its length (up to
// kPlayCutSeconds of game time), so the random child takes over deep in a
// chain, with what the earlier scenes kept and set. --stay 1 keeps the random
// child off home buttons and the back key, so it stays there longer.
// --data-dir plays on a real store there (a damaged or read-only one, say),
// the same one for every episode; without it each episode has a fresh store
// in memory.
// After each episode the way home is tried by taps (tests/reliability/way_home.h),
// or with --way-home back by the back key alone; a scene with none is a failure,
// as a crash is.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/game_scripts.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "platform/headless/play_script.h"
#include "tests/reliability/monkey.h"
#include "tests/reliability/way_home.h"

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
char g_replay[8192] = "";
constexpr unsigned kEpisodeSeconds = 120;  // wall time after which an episode counts as hung
constexpr double kPlayCutSeconds = 100;    // longer than the longest chain play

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

// Bytes the allocator has handed out and not had back: unlike the resident
// size, not moved by fragmentation or by memory the allocator keeps.
long heap_kb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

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
    bool check_way_home = true, by_back_key = false, stay = false;
    std::string only, data_dir, assets_dir, dir = std::string(GB_SOURCE_DIR) + "/scenes";
    std::vector<std::string> plays;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--frames") total = std::atoll(v.c_str());
        else if (a == "--episode") episode = std::atoll(v.c_str());
        else if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--scene") only = v;
        else if (a == "--scenes-dir") dir = v;
        else if (a == "--way-home") {
            check_way_home = v != "0";
            by_back_key = v == "back";
        }
        else if (a == "--data-dir") data_dir = v;
        else if (a == "--assets-dir") assets_dir = v;
        else if (a == "--play") plays.push_back(v);
        else if (a == "--plays") {  // every play of a folder, in name order: a short replay line
            std::vector<std::string> found;
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(v, ec))
                if (e.path().extension() == ".play") found.push_back(e.path().string());
            std::sort(found.begin(), found.end());
            plays.insert(plays.end(), found.begin(), found.end());
        }
        else if (a == "--stay") stay = v != "0";
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--episode F] [--seed S] [--scene NAME] [--scenes-dir DIR] "
                         "[--way-home 0|1|back] [--data-dir DIR] [--assets-dir DIR] [--play FILE]... [--plays DIR] [--stay 0|1]\n",
                         argv[0]);
            return 2;
        }
    }
    // What each episode starts from: the plays, else the scenes.
    std::vector<std::string> scenes = !plays.empty()  ? plays
                                      : only.empty() ? scene_list(dir)
                                                     : std::vector<std::string>{only};
    const bool one_start = scenes.size() == 1 && (!plays.empty() || !only.empty());
    // The options that shape the run, for the replay line.
    std::string shape;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--scene" || a == "--scenes-dir" || a == "--way-home" || a == "--data-dir" || a == "--assets-dir" ||
            a == "--play" || a == "--plays" || a == "--stay")
            shape += " " + a + " " + argv[i + 1];
    }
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
    std::map<std::string, long long> reached;
    long long script_errors = 0, episodes = 0, dead_ends = 0;
    int failed_loads = 0;
    long rss_start = 0, heap_start = 0;
    for (long long round = 0; sum.frames < total; ++round) {
        for (size_t i = 0; i < scenes.size() && sum.frames < total; ++i) {
            // Each episode its own seed, printed with its scene, so it replays alone.
            const uint64_t s = one_start ? seed : seed * 1000003 + static_cast<uint64_t>(round) * 1009 + i;
            const long long frames = std::min(episode, total - sum.frames);
            // Class-wide values outlive an episode, as they outlive a scene for a child, so the
            // exact replay is the run up to this episode's end; the episode alone is offered too.
            std::snprintf(g_replay, sizeof g_replay,
                          "%s%s --seed %llu --frames %lld --episode %lld (this episode alone: %s %s --seed %llu "
                          "--frames %lld --episode %lld)",
                          argv[0], shape.c_str(), static_cast<unsigned long long>(seed), sum.frames + frames, episode,
                          plays.empty() ? "--scene" : "--play", scenes[i].c_str(),
                          static_cast<unsigned long long>(s), frames, frames);
            alarm(kEpisodeSeconds);
            gb::Game::Options opts;
            opts.scenes_dir = dir;
            opts.data_dir = data_dir;
            opts.assets_dir = assets_dir;
            opts.seed = s;
            opts.register_scripts = register_game_scripts;
            gb::Game game(opts);
            if (!plays.empty()) {
                gb::PlayScript play;
                std::string error;
                std::mt19937_64 cut_rng(s);
                const double cut = std::uniform_real_distribution<double>(0, kPlayCutSeconds)(cut_rng);
                if (!gb::PlayScript::load(scenes[i], play, error)) {
                    std::fprintf(stderr, "monkey: %s\n", error.c_str());
                    ++failed_loads;
                    sum.frames += frames;
                    continue;
                }
                // A play that stops early (it may expect the fresh class-wide values of a new
                // process) still leaves a state a child could reach: the monkey goes on from there.
                if (game.play(play, cut); play.status() == gb::PlayScript::Status::Failed)
                    std::fprintf(stderr, "monkey: note: the play stopped before the cut: %s\n", play.failure().c_str());
                if (game.world().scenes().current().empty()) {  // its first scene would not load
                    std::fprintf(stderr, "monkey: the play %s left no scene: %s\n", scenes[i].c_str(),
                                 game.world().scenes().last_error().c_str());
                    ++failed_loads;
                    sum.frames += frames;
                    continue;
                }
            } else if (!game.load(scenes[i])) {
                std::fprintf(stderr, "monkey: cannot load \"%s\": %s\n", scenes[i].c_str(),
                             game.world().scenes().last_error().c_str());
                ++failed_loads;
                sum.frames += frames;  // spent, so a broken list cannot loop forever
                continue;
            }
            monkey::Monkey m(game, s);
            m.stay = stay;
            m.run(frames);
            const auto& c = m.counts();
            sum.frames += c.frames;
            sum.taps += c.taps;
            sum.drags += c.drags;
            sum.backs += c.backs;
            sum.tilts += c.tilts;
            for (const auto& [name, n] : m.scene_frames()) reached[name] += n;
            if (const int errors = game.world().script_errors(); errors > 0) {
                std::fprintf(stderr, "monkey: %d script error(s) in \"%s\"; replay with: %s\n", errors,
                             scenes[i].c_str(), g_replay);
                script_errors += errors;
            }
            if (check_way_home) {
                const monkey::WayHome home =
                    by_back_key ? monkey::find_way_home_by_back(game) : monkey::find_way_home(game);
                if (!home.found) {
                    std::fprintf(stderr,
                                 "monkey: no way home in \"%s\" (the episode began in \"%s\"): %s; replay with: %s\n",
                                 home.where.c_str(), scenes[i].c_str(), home.why.c_str(), g_replay);
                    ++dead_ends;
                }
            }
            ++episodes;
        }
        if (round == 0) {  // after every scene has been seen once
            rss_start = rss_kb();
            heap_start = heap_kb();
        }
    }
    alarm(0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "monkey: %lld frames in %lld episodes over %zu scene(s): %lld taps, %lld drags, %lld backs, %lld tilts; "
        "0 crashes, %d scene(s) that would not load, %lld script error(s), %lld dead end(s); memory %ld KB after the "
        "first round, %ld KB at the end (heap in use %ld KB, then %ld KB); %.1f s (%.0f frames/s)\n",
        sum.frames, episodes, scenes.size(), sum.taps, sum.drags, sum.backs, sum.tilts, failed_loads, script_errors,
        dead_ends, rss_start, rss_kb(), heap_start, heap_kb(), seconds, sum.frames / std::max(seconds, 1e-9));
    // Where the random child went, so a scene no run reaches shows.
    std::string where;
    for (const auto& [name, n] : reached) where += (where.empty() ? "" : ", ") + name + " " + std::to_string(n);
    std::printf("monkey: frames per scene: %s\n", where.c_str());
    std::string never;
    for (const std::string& s : plays.empty() && only.empty() ? scene_list(dir) : std::vector<std::string>{})
        if (!reached.count(s)) never += (never.empty() ? "" : ", ") + s;
    if (!never.empty()) std::printf("monkey: never reached: %s\n", never.c_str());
    return failed_loads == 0 && dead_ends == 0 ? 0 : 1;
}
