// The whole road, headless: the order road from the main menu through the
// judges back to a new order (tests/play/plays/order_road_full.play), and one
// free-mode level (free_level_full.play), played at the fixed 1/60 s step as
// fast as the machine goes. The figure is simulated game seconds per wall
// second (goal >= 1000x), real time itself being the floor.
//
// Each repetition is a child process (this program again), so the game's
// class-wide values start fresh as they do for a child starting the game; the
// child keeps its store in a fresh folder, as the game does on a device. Two
// figures: the whole child (start, scene building, the play) and the play's
// frames alone; then where the wall time of the frames goes, scene by scene.
//   build/release/bench/road_bench [repetitions]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game_scripts.h"
#include "bench/child_usage.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "platform/headless/headless_backend.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The child: plays `play_file` and writes "frames N\nplay S\nscene NAME FRAMES S\n..." to `out`.
int child(const std::string& play_file, const std::string& out, const std::string& data_dir) {
    fs::remove_all(data_dir);
    fs::create_directories(data_dir);
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    o.data_dir = data_dir;
    gb::Game g(o);
    gb::PlayScript script;
    std::string error;
    if (!gb::PlayScript::load(play_file, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    struct SceneTime {
        long frames = 0;
        double wall = 0;
    };
    std::map<std::string, SceneTime> scenes;
    long frames = 0;
    const auto t0 = Clock::now();
    auto last = t0;
    gb::World& w = g.world();
    constexpr long kMaxFrames = 60L * 60 * 10;  // ten game minutes: a stuck play ends
    while (frames < kMaxFrames) {
        w.input().begin_frame();
        if (script.tick(w) != gb::PlayScript::Status::Running) break;
        const std::string scene = w.scenes().current();
        w.step(gb::HeadlessBackend::kFrameTime);
        ++frames;
        const auto now = Clock::now();
        auto& s = scenes[scene.empty() ? "(none)" : scene];
        s.frames += 1;
        s.wall += std::chrono::duration<double>(now - last).count();
        last = now;
    }
    const double play = seconds_since(t0);
    if (script.status() != gb::PlayScript::Status::Passed) {
        std::fprintf(stderr, "%s: %s\n", play_file.c_str(),
                     script.status() == gb::PlayScript::Status::Failed ? script.failure().c_str() : "did not end");
        return 1;
    }
    std::ofstream f(out);
    f << "frames " << frames << "\nplay " << play << "\n";
    for (auto& [name, s] : scenes) f << "scene " << name << " " << s.frames << " " << s.wall << "\n";
    fs::remove_all(data_dir);
    return 0;
}

struct ChildResult {
    bool ok = false;
    long frames = 0;
    double play = 0;
    std::map<std::string, std::pair<long, double>> scenes;
};

ChildResult read_result(const std::string& path) {
    ChildResult r;
    std::ifstream f(path);
    std::string word;
    while (f >> word) {
        if (word == "frames") f >> r.frames;
        else if (word == "play") f >> r.play;
        else if (word == "scene") {
            std::string name;
            long n = 0;
            double s = 0;
            f >> name >> n >> s;
            r.scenes[name] = {n, s};
        }
    }
    r.ok = r.frames > 0 && r.play > 0;
    return r;
}

struct Spread {
    std::vector<double> v;
    void print(const char* what, double goal_at_least) const {
        if (v.empty()) {
            std::printf("%-58s  (no runs)\n", what);
            return;
        }
        auto s = v;
        std::sort(s.begin(), s.end());
        const double med = s[s.size() / 2];
        std::printf("%-58s  %7.0fx  (%.0f-%.0f over %zu)", what, med, s.front(), s.back(), s.size());
        if (goal_at_least > 0) std::printf("  goal >= %.0fx: %s", goal_at_least, med >= goal_at_least ? "met" : "NOT met");
        std::printf("\n");
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--child") return child(argv[2], argv[3], argv[4]);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path plays = fs::path(GB_SOURCE_DIR) / "tests/play/plays";
    const fs::path tmp = fs::temp_directory_path() / ("road_bench_" + std::to_string(getpid()));
    fs::create_directories(tmp);
    const std::string self = gb::bench::self_path();
    int failures = 0;
    for (const char* name : {"order_road_full", "free_level_full"}) {
        Spread whole, frames_only;
        std::map<std::string, std::pair<long, std::vector<double>>> per_scene;
        long frames = 0;
        for (int rep = 0; rep < reps; ++rep) {
            const std::string out = (tmp / (std::string(name) + ".txt")).string();
            fs::remove(out);
            auto u = gb::bench::run(
                {self, "--child", (plays / (std::string(name) + ".play")).string(), out, (tmp / "data").string()});
            ChildResult r = read_result(out);
            if (!u.ok || !r.ok) {
                std::fprintf(stderr, "%s: the play failed (run it with build/release/app/glimmerbake --headless --play)\n",
                             name);
                ++failures;
                break;
            }
            frames = r.frames;
            const double simulated = double(r.frames) * gb::HeadlessBackend::kFrameTime;
            whole.v.push_back(simulated / u.wall);
            frames_only.v.push_back(simulated / r.play);
            for (auto& [scene, t] : r.scenes) {
                per_scene[scene].first = t.first;
                per_scene[scene].second.push_back(t.second);
            }
        }
        std::printf("%s: %ld frames, %.1f game seconds\n", name, frames, double(frames) * gb::HeadlessBackend::kFrameTime);
        whole.print("  game seconds per wall second, whole process", 1000);
        frames_only.print("  game seconds per wall second, the play's frames", 1000);
        double total = 0;
        std::vector<std::pair<double, std::string>> rows;
        for (auto& [scene, t] : per_scene) {
            auto s = t.second;
            std::sort(s.begin(), s.end());
            rows.push_back({s[s.size() / 2], scene});
            total += s[s.size() / 2];
        }
        std::sort(rows.rbegin(), rows.rend());
        for (auto& [wall, scene] : rows) {
            const long n = per_scene[scene].first;
            std::printf("    %-20s %6ld frames  %5.1f%% of the frames' wall  %7.0fx\n", scene.c_str(), n,
                        total > 0 ? 100 * wall / total : 0, wall > 0 ? double(n) * gb::HeadlessBackend::kFrameTime / wall : 0);
        }
    }
    fs::remove_all(tmp);
    return failures ? 1 : 0;
}
