// Scene loads: from asking for a real scene to its first presented frame, with
// the raster cache cold (an empty cache folder) and warm (the same folder
// again), against a plain SDL_image program decoding the same SVG files at the
// same sizes into textures and presenting once: the floor. Each side runs as a
// child process and times itself; the driver prints ratios, and the warm load
// in frames of 1/60 s (its goal is two); and the same scene loaded in the
// background first, as the loader does, timed from the tap.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/scene_open_bench [repetitions] [scenes...]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_game_setup.h"
#include "bench/child_usage.h"
#include "platform/sdl/render_system.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kW = gb::bench::kGameW, kH = gb::bench::kGameH;

// Writes the seconds taken to `out`/time.txt; the game also lists its rasters
// in sizes.txt, and where the time went in phases.txt (milliseconds: building
// and switching, the first step, presenting; rasters the first frame made).
// `preloaded`: the scene is loaded in the background first, as the loader
// does, and timed from letting it take over (the tap) to its first frame.
int child_game(const char* scene, const fs::path& out, bool preloaded) {
    gb::bench::GameSetup game((out / "data").string());
    gb::SdlBackend& backend = game.backend;
    std::string error;
    if (!game.open(error)) return 1;
    int rc = 0;
    {
        gb::bench::GameWorld gw(game);
        gb::World& world = gw.world;
        auto& pictures = backend.render_system()->pictures();
        auto frame = [&] {
            backend.pump(world.input());
            world.step(1.0 / 60);
            backend.present();
        };
        std::shared_ptr<gb::AsyncLoad> op;
        if (preloaded) {
            op = world.scenes().load_async(scene);
            if (!op) return 1;
            // The loader's screen: frames go on while the scene builds and its rasters are made.
            while (!op->built() && !op->failed()) frame();
            while (pictures.preparing() > 0) frame();
            for (int i = 0; i < 30; ++i) frame();
        }
        const int made_before = pictures.made_when_drawn();
        auto t0 = Clock::now();
        if (op)
            op->allow_activation = true;
        else if (!world.scenes().load_now(scene))
            rc = 1;
        auto t1 = Clock::now();
        backend.pump(world.input());
        world.step(1.0 / 60);
        auto t2 = Clock::now();
        backend.present();
        auto t3 = Clock::now();
        if (world.scenes().current() != scene) rc = 1;
        double s = std::chrono::duration<double>(t3 - t0).count();
        std::ofstream(out / "time.txt") << s << "\n";
        auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        std::ofstream(out / "phases.txt") << ms(t0, t1) << " " << ms(t1, t2) << " " << ms(t2, t3) << " "
                                          << pictures.made_when_drawn() - made_before << "\n";
        std::ofstream list(out / "sizes.txt");
        for (auto& r : backend.render_system()->pictures().raster_sizes(true))
            list << r.w << " " << r.h << " " << r.file.string() << "\n";
        gw.close();
    }
    return rc;
}

int child_floor(const fs::path& out) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kW, kH, 0);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    if (!ren) return 1;
    std::ifstream in(out / "sizes.txt");
    std::vector<std::pair<std::pair<int, int>, std::string>> todo;
    int w, h;
    std::string file;
    while (in >> w >> h && std::getline(in >> std::ws, file)) todo.push_back({{w, h}, file});
    auto t0 = Clock::now();
    std::vector<SDL_Texture*> textures;
    for (auto& [size, path] : todo) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size.first, size.second) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) continue;
        textures.push_back(SDL_CreateTextureFromSurface(ren, s));
        SDL_FreeSurface(s);
    }
    SDL_RenderClear(ren);
    SDL_RenderPresent(ren);
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    std::ofstream(out / "floor.txt") << s << "\n";
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

double read_seconds(const fs::path& f) {
    std::ifstream in(f);
    double s = 0;
    return (in >> s) ? s : 0;
}

struct Phases {
    std::vector<double> load, step, present, made;
    void add(const fs::path& f) {
        std::ifstream in(f);
        double a, b, c, d;
        if (!(in >> a >> b >> c >> d)) return;
        load.push_back(a), step.push_back(b), present.push_back(c), made.push_back(d);
    }
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    void print(const char* what) const {
        std::printf("  %-58s  load %.1f ms, first step %.1f ms, present %.1f ms; rasters made then %.0f\n", what,
                    median(load), median(step), median(present), median(made));
    }
};

int driver(int reps, std::vector<std::string> scenes) {
    if (scenes.empty())
        scenes = {"MainMene", "orderScene", "Cake_selection", "cake_mixing", "cake_baking", "creaming_cake",
                  "CakeFace", "decoration_cake", "FinalScene"};
    const std::string self = gb::bench::self_path();
    std::printf("scene load to the first presented frame / SDL_image decoding the same rasters; %d repetitions\n\n",
                reps);
    for (auto& scene : scenes) {
        gb::bench::Series cold, warm, warm_frames, pre, pre_frames;
        Phases cold_phases, warm_phases, pre_phases;
        int rasters = 0;
        for (int i = 0; i < reps; ++i) {
            fs::path dir = fs::temp_directory_path() / ("gb-scene-open-" + std::to_string(getpid()) + "-" + scene);
            fs::remove_all(dir);
            fs::create_directories(dir);
            const std::vector<std::string> env = {"XDG_CACHE_HOME=" + (dir / "cache").string(),
                                                  gb::bench::usual_shader_cache()};
            auto c = gb::bench::run({self, "--game", scene, dir.string()}, env);
            double cold_s = read_seconds(dir / "time.txt");
            cold_phases.add(dir / "phases.txt");
            auto w = gb::bench::run({self, "--game", scene, dir.string()}, env);
            double warm_s = read_seconds(dir / "time.txt");
            warm_phases.add(dir / "phases.txt");
            auto f = gb::bench::run({self, "--floor", dir.string()});
            double floor_s = read_seconds(dir / "floor.txt");
            std::ifstream sizes(dir / "sizes.txt");
            std::string line;
            rasters = 0;
            while (std::getline(sizes, line)) ++rasters;
            fs::remove_all(dir / "cache");  // preloaded from a cold cache: the workers make every raster
            auto p = gb::bench::run({self, "--preloaded", scene, dir.string()}, env);
            double pre_s = read_seconds(dir / "time.txt");
            pre_phases.add(dir / "phases.txt");
            if (p.ok && f.ok) {
                pre.add(pre_s, floor_s);
                pre_frames.add(pre_s, 1.0 / 60);
            }
            if (c.ok && w.ok && f.ok) {
                cold.add(cold_s, floor_s);
                warm.add(warm_s, floor_s);
                warm_frames.add(warm_s, 1.0 / 60);
            }
            fs::remove_all(dir);
        }
        std::printf("%s (%d rasters)\n", scene.c_str(), rasters);
        cold.print("  cold cache / floor", 1.3);
        warm.print("  warm cache / floor", 0);
        warm_frames.print("  warm cache, in frames of 1/60 s", 2);
        pre.print("  preloaded (the loader's background load), tap / floor", 0);
        pre_frames.print("  preloaded, tap to first frame, in frames of 1/60 s", 2);
        cold_phases.print("cold:");
        warm_phases.print("warm:");
        pre_phases.print("preloaded:");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--game") == 0) return child_game(argv[2], argv[3], false);
    if (argc == 4 && std::strcmp(argv[1], "--preloaded") == 0) return child_game(argv[2], argv[3], true);
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0) return child_floor(argv[2]);
    int reps = 3;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            reps = std::max(1, std::atoi(argv[i]));
        else
            scenes.push_back(argv[i]);
    }
    return driver(reps, scenes);
}
