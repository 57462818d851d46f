// The engine against the least a plain SDL2 program does for the same work,
// both built and run here, in the same run, each as a child process measured
// alike by the kernel (CPU of every thread, wall time, peak RSS):
//   - sprites: 300 pictures of one 64x64 disc, 60 moved back and forth by an
//     in-out-bounce ping-pong (1 s a leg), fixed dt 1/60 s, 600 frames, 1280x720,
//     vsync off; the floor's sprites.cpp against the engine's window backend;
//   - logic: the same movement without drawing, 60,000 frames (`sprites
//     --no-present` against the headless engine on the same scene);
//   - start: empty.cpp's whole run against the game's run of one frame of the
//     main menu, started twice on an empty cache folder (the first start
//     rasterises the pictures, the second finds them cached); also the time
//     to the game's first presented frame (it writes the moment to the file
//     GB_FIRST_FRAME_FILE names), leaving out its closing down.
// Per-frame CPU is (run of N frames - run of 0 frames) / N on each side, so the
// start-up of neither side is counted in its frames.
//
// The floor sources are compiled at the start of every run from
// GB_BENCH_FLOOR_DIR (environment, else the folder CMake found) with g++ and
// sdl2-config. GB_BENCH_RENDERER=software runs both sides on SDL's software
// renderer; the default is SDL's default renderer. GB_BENCH_OTHER_GAME names
// another build of the game (one from before a change) whose starts are
// measured in the same repetitions. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/floor_bench [repetitions]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_usage.h"
#include "platform/engine/easing.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1280, kH = 720, kTex = 64, kSprites = 300, kTweens = 60;
constexpr float kRef = 1.5f;  // reference pixels (1920x1080 canvas) per window pixel

bool software() {
    const char* r = std::getenv("GB_BENCH_RENDERER");
    return r && std::string(r) == "software";
}

// ---------------------------------------------------------------- the engine side

// The floor's LCG and placements, so both sides draw the same picture at the same places.
struct Placement {
    float x, y;           // top-left, window pixels
    float bx = 0, by = 0; // the far end of a tweened sprite
};

std::vector<Placement> placements() {
    int64_t seed = 12345;
    auto rnd = [&] { return seed = (seed * 1103515245 + 12345) % 2147483648LL; };
    std::vector<Placement> out(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        out[i].x = float(rnd() % (kW - kTex));
        out[i].y = float(rnd() % (kH - kTex));
        if (i < kTweens) {
            out[i].bx = float(rnd() % (kW - kTex));
            out[i].by = float(rnd() % (kH - kTex));
        }
    }
    return out;
}

// Window top-left -> the canvas position of the picture's centre.
gb::Vec3 canvas_at(float x, float y) {
    return {(x + kTex / 2.0f) * kRef - 960, 540 - (y + kTex / 2.0f) * kRef, 0};
}

void build_scene(gb::World& world) {
    auto& canvas = world.create("Canvas");
    canvas.add<gb::Canvas>();
    auto at = placements();
    for (int i = 0; i < kSprites; ++i) {
        auto& o = world.create("s" + std::to_string(i), &canvas);
        o.set_position(canvas_at(at[i].x, at[i].y));
        auto& im = o.add<gb::UiImage>();
        im.picture = "floor_disc";
        im.size = {kTex * kRef, kTex * kRef};
        if (i < kTweens)
            gb::tween::move_local(o, canvas_at(at[i].bx, at[i].by), 1.0)
                .ease(gb::Ease::InOutBounce)
                .loop(gb::LoopMode::PingPong);
    }
}

int child_engine(const char* assets, int frames, bool present) {
    gb::ScriptRegistry registry;
    gb::World world(registry);
    gb::TweenSystem tweens;
    world.add_system(tweens);
    gb::BackendOptions bo;
    bo.width = kW;
    bo.height = kH;
    bo.assets_dir = assets;
    bo.data_dir = "/tmp/gb-floor-bench-data";
    std::string error;
    if (!present) {
        gb::HeadlessBackend backend;
        backend.open(bo, error);
        backend.attach(world);
        build_scene(world);
        for (int f = 0; f < frames; ++f) {
            backend.pump(world.input());
            world.step(backend.frame_time());
            backend.present();
        }
        backend.close();
        return 0;
    }
    gb::SdlOptions so;
    so.software_renderer = software();
    so.audio = false;
    so.vsync = false;
    so.frame_limit = 0;
    gb::SdlBackend backend(so);
    if (!backend.open(bo, error)) {
        std::fprintf(stderr, "floor_bench: %s\n", error.c_str());
        return 1;
    }
    backend.attach(world);
    build_scene(world);
    for (int f = 0; f < frames; ++f) {
        backend.pump(world.input());
        world.step(1.0 / 60);
        backend.present();
    }
    backend.close();
    return 0;
}

// The floor's 64x64 disc, written as a PNG the engine loads like any picture.
bool write_disc_png(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTex, kTex, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    for (int y = 0; y < kTex; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kTex; ++x) {
            int dx = x - 32, dy = y - 32;
            Uint32 a = (dx * dx + dy * dy <= 31 * 31) ? 255 : 0;
            row[x] = (a << 24) | (160u << 16) | (Uint32(y * 4) << 8) | Uint32(x * 4);
        }
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// ---------------------------------------------------------------- measuring children

bool build_floor(const fs::path& src_dir, const fs::path& out_dir, const char* name) {
    std::string cmd = "g++ -O2 -o '" + (out_dir / name).string() + "' '" + (src_dir / (std::string(name) + ".cpp")).string() +
                      "' $(sdl2-config --cflags --libs)";
    return std::system(cmd.c_str()) == 0;
}

using gb::bench::Series;

int driver(int reps) {
    const char* env_dir = std::getenv("GB_BENCH_FLOOR_DIR");
    fs::path floor_dir = env_dir ? env_dir : GB_BENCH_FLOOR_DIR;
    fs::path work = fs::temp_directory_path() / ("gb-floor-bench-" + std::to_string(getpid()));
    fs::create_directories(work / "assets" / "pictures");
    if (!build_floor(floor_dir, work, "sprites") || !build_floor(floor_dir, work, "empty")) {
        std::fprintf(stderr, "floor_bench: could not build the floor programs in %s\n", floor_dir.c_str());
        return 1;
    }
    if (!write_disc_png(work / "assets" / "pictures" / "floor_disc.png")) {
        std::fprintf(stderr, "floor_bench: could not write %s\n", (work / "assets/pictures/floor_disc.png").c_str());
        return 1;
    }
    const std::string self = gb::bench::self_path(), sprites = (work / "sprites").string(), empty = (work / "empty").string();
    const std::string assets = (work / "assets").string();
    // Another build of the game (say, one from before a change), started
    // alongside in every repetition on a cache folder of its own.
    const char* env_other = std::getenv("GB_BENCH_OTHER_GAME");
    const std::string other = env_other ? env_other : "";
    const std::string game = GB_GAME_BINARY, game_data = (work / "game-data").string();
    auto engine = [&](int frames, bool present) {
        return gb::bench::run({self, "--child", assets, std::to_string(frames), present ? "present" : "logic"});
    };
    constexpr int kFrames = 600, kLogicFrames = 60000;
    std::printf("renderer: %s; floor from %s; %d repetitions\n", software() ? "software" : "SDL default",
                floor_dir.c_str(), reps);
    Series cpu, wall, rss, logic, start, start_cold, first_warm, first_cold;
    Series other_first_warm, other_first_cold, against_other;
    for (int i = 0; i < reps; ++i) {
        gb::bench::Usage f0 = gb::bench::run({sprites, "0"}), fN = gb::bench::run({sprites, std::to_string(kFrames)});
        gb::bench::Usage e0 = engine(0, true), eN = engine(kFrames, true);
        gb::bench::Usage l0 = gb::bench::run({sprites, "0", "--no-present"}), lN = gb::bench::run({sprites, std::to_string(kLogicFrames), "--no-present"});
        gb::bench::Usage h0 = engine(0, false), hN = engine(kLogicFrames, false);
        gb::bench::Usage s_empty = gb::bench::run({empty});
        // The game starts twice on a cache folder of its own: the first start
        // rasterises the menu's pictures, the second finds them in the cache.
        const std::string cache = "XDG_CACHE_HOME=" + (work / ("cache-" + std::to_string(i))).string();
        const std::string mark = (work / "first-frame").string();
        auto start_game = [&](double& to_first_frame, const std::string& binary = "", const std::string& cache_dir = "") {
            fs::remove(mark);
            const auto t0 = std::chrono::steady_clock::now();
            auto u = gb::bench::run({binary.empty() ? game : binary, "--scene", "MainMene", "--frames", "1", "--data-dir", game_data},
                                    {cache_dir.empty() ? cache : cache_dir, gb::bench::usual_shader_cache(), "GB_FIRST_FRAME_FILE=" + mark});
            long long ns = 0;
            if (FILE* f = std::fopen(mark.c_str(), "r")) {
                if (std::fscanf(f, "%lld", &ns) != 1) ns = 0;
                std::fclose(f);
            }
            to_first_frame = ns > 0 ? double(ns - std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count()) * 1e-9 : 0;
            return u;
        };
        double cold_first = 0, warm_first = 0;
        double other_cold = 0, other_warm = 0;
        auto start_other = [&] {
            if (other.empty()) return;
            const std::string other_cache = "XDG_CACHE_HOME=" + (work / ("other-cache-" + std::to_string(i))).string();
            start_game(other_cold, other, other_cache);
            start_game(other_warm, other, other_cache);
        };
        if (i % 2 == 1) start_other();  // alternating which build starts first
        gb::bench::Usage s_cold = start_game(cold_first);
        gb::bench::Usage s_game = start_game(warm_first);
        if (i % 2 == 0) start_other();
        if (!(f0.ok && fN.ok && e0.ok && eN.ok && l0.ok && lN.ok && h0.ok && hN.ok)) {
            std::fprintf(stderr, "floor_bench: a child failed in repetition %d\n", i + 1);
            continue;
        }
        cpu.add((eN.cpu - e0.cpu) / kFrames, (fN.cpu - f0.cpu) / kFrames);
        wall.add(eN.wall, fN.wall);
        rss.add(eN.rss, fN.rss);
        logic.add((hN.cpu - h0.cpu) / kLogicFrames, (lN.cpu - l0.cpu) / kLogicFrames);
        if (s_empty.ok && s_game.ok) start.add(s_game.wall, s_empty.wall);
        if (s_empty.ok && s_cold.ok) start_cold.add(s_cold.wall, s_empty.wall);
        if (s_empty.ok && warm_first > 0) first_warm.add(warm_first, s_empty.wall);
        if (s_empty.ok && cold_first > 0) first_cold.add(cold_first, s_empty.wall);
        if (s_empty.ok && other_warm > 0) other_first_warm.add(other_warm, s_empty.wall);
        if (s_empty.ok && other_cold > 0) other_first_cold.add(other_cold, s_empty.wall);
        if (warm_first > 0 && other_warm > 0) against_other.add(warm_first, other_warm);
    }
    std::printf("\nengine / floor, median (min-max):\n");
    cpu.print("sprites: CPU per frame", 1.2);
    wall.print("sprites: wall time of the 600-frame run", 0);
    rss.print("sprites: peak RSS", 1.3);
    logic.print("logic alone: CPU per frame (60,000 frames)", 2.0);
    start.print("start, second (cache warm): whole run of 1 frame / empty.cpp", 1.5);
    first_warm.print("start, second: to the first presented frame / empty.cpp", 1.5);
    start_cold.print("start, first (cache cold): whole run of 1 frame / empty.cpp", 0);
    first_cold.print("start, first: to the first presented frame / empty.cpp", 0);
    if (!other.empty()) {
        std::printf("\nthe other build (%s):\n", other.c_str());
        other_first_warm.print("other build, second start: to the first presented frame / empty.cpp", 1.5);
        other_first_cold.print("other build, first start: to the first presented frame / empty.cpp", 0);
        against_other.print("second start to the first presented frame: this build / the other", 0);
    }
    fs::remove_all(work);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return child_engine(argv[2], std::atoi(argv[3]), std::strcmp(argv[4], "present") == 0);
    int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (software()) setenv("SDL_RENDER_DRIVER", "software", 1);
    return driver(reps);
}
