// The window backend against an empty SDL2 window program, in the same run:
//   - cold start: a fresh process opening the window to its first presented
//     frame (the empty program: SDL, a window, a renderer, one clear), versus
//     the game's backend opening, loading the fixture scene and presenting it;
//   - CPU time of a frame: an empty clear-and-present loop, versus a scene of
//     300 pictures (240 world pictures, one in eight tilted, and 60 UI images)
//     with 60 endless tweens moving, scaling and turning them (20 each).
// Each figure is also printed as a ratio to its empty-program baseline: wall
// time for a start (the work is in the child), process CPU time for a frame.
//
// Runs under Xvfb (`xvfb-run -a BUILD/bench/sdl_bench`) or, without a display,
// on SDL's dummy video driver. Both sides use the software renderer
// (GB_BENCH_RENDERER=gpu: the default accelerated one).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/sdl/sdl_backend.h"

extern char** environ;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

bool gpu() {
    const char* r = std::getenv("GB_BENCH_RENDERER");
    return r && std::string(r) == "gpu";
}

gb::SdlOptions backend_options() {
    gb::SdlOptions o;
    o.software_renderer = !gpu();
    o.audio = false;
    o.vsync = false;
    o.frame_limit = 0;
    return o;
}

gb::BackendOptions window_options() {
    gb::BackendOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.assets_dir = GB_SOURCE_DIR "/assets";
    o.data_dir = "/tmp/gb-sdl-bench";
    return o;
}

// The empty SDL2 program both baselines measure: a window and a renderer that
// clears and presents. One class, so the start and the frame baselines open
// the very same thing.
class EmptyWindow {
public:
    EmptyWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_)
            renderer_ =
                SDL_CreateRenderer(window_, -1, gpu() ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, 1920, 1080);
    }
    ~EmptyWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    EmptyWindow(const EmptyWindow&) = delete;
    EmptyWindow& operator=(const EmptyWindow&) = delete;

    bool open() const { return renderer_ != nullptr; }
    void present() {
        SDL_SetRenderDrawColor(renderer_, 250, 245, 230, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// ---------------------------------------------------------------- child processes

int child_empty() {
    EmptyWindow window;
    if (!window.open()) return 1;
    window.present();
    return 0;
}

int child_game() {
    gb::SdlBackend backend(backend_options());
    std::string error;
    if (!backend.open(window_options(), error)) return 1;
    gb::ScriptRegistry registry;
    gb::ComponentCodecs codecs;
    gb::register_engine_codecs(codecs);
    gb::JsonSceneSource source(GB_SOURCE_DIR "/scenes", registry, codecs);
    gb::World world(registry);
    gb::ParticleSystem particles;
    world.add_system(particles);
    world.scenes().set_source(&source);
    backend.attach(world);
    if (!world.scenes().load_now("fixture_visuals")) return 1;
    backend.pump(world.input());
    world.step(backend.frame_time());
    backend.present();
    backend.close();
    return 0;
}

// Runs this program again as `mode` and waits for it; false if it failed.
bool run_child(const char* mode) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = 0;
    char arg[] = "--child";
    char* argv[] = {self, arg, const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void cold_start(benchmark::State& st, const char* mode) {
    for (auto _ : st)
        if (!run_child(mode)) {
            st.SkipWithError("the child process failed");
            return;
        }
}

void BM_ColdStart_EmptyWindow(benchmark::State& st) {
    cold_start(st, "empty");
}
void BM_ColdStart_GameFixtureScene(benchmark::State& st) {
    cold_start(st, "game");
}

// ---------------------------------------------------------------- frames

void BM_Frame_EmptyWindow(benchmark::State& st) {
    EmptyWindow window;
    if (!window.open()) {
        st.SkipWithError("no renderer");
        return;
    }
    for (auto _ : st) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        window.present();
    }
}

void BM_Frame_300PicturesWith60Tweens(benchmark::State& st) {
    gb::SdlBackend backend(backend_options());
    std::string error;
    if (!backend.open(window_options(), error)) {
        st.SkipWithError(error.c_str());
        return;
    }
    gb::ScriptRegistry registry;
    gb::World world(registry);
    gb::TweenSystem tweens;
    world.add_system(tweens);
    backend.attach(world);

    const char* pictures[] = {"fixture_cupcake", "fixture_star", "fixture_bowl", "fixture_cookie",
                              "fixture_ring"};
    std::vector<gb::GameObject*> objs;
    for (int i = 0; i < 240; ++i) {
        auto& o = world.create("pic" + std::to_string(i));
        o.set_position({-8.0f + (i % 24) * 0.7f, -4.5f + (i / 24) * 1.0f, 0});
        if (i % 8 == 0) o.set_rotation(float(i * 17 % 90) - 45);  // a few tilted, as on a kitchen table
        auto& s = o.add<gb::Sprite>();
        s.picture = pictures[i % 5];
        s.size = {0.9f, 0.9f};
        s.order = i % 7;
        objs.push_back(&o);
    }
    auto& canvas = world.create("Canvas");
    canvas.add<gb::Canvas>();
    for (int i = 0; i < 60; ++i) {
        auto& o = world.create("ui" + std::to_string(i), &canvas);
        o.set_position({-900.0f + (i % 15) * 125, -480.0f + (i / 15) * 120, 0});
        auto& im = o.add<gb::UiImage>();
        im.picture = pictures[(i + 2) % 5];
        im.size = {100, 100};
        objs.push_back(&o);
    }
    for (int i = 0; i < 60; ++i) {
        gb::GameObject& o = *objs[static_cast<size_t>(i * 5)];
        switch (i % 3) {
            case 0:
                gb::tween::move_local_y(o, o.position().y + 0.6f, 1.0 + i % 4 * 0.25)
                    .loop(gb::LoopMode::PingPong);
                break;
            case 1:
                gb::tween::scale(o, 1.4f, 0.8).loop(gb::LoopMode::PingPong);
                break;
            default:
                gb::tween::rotate_local(o, o.rotation() + 360, 2.0).loop(gb::LoopMode::Restart);
                break;
        }
    }
    // Warm up: every raster size the tweens pass through is made once.
    for (int i = 0; i < 240; ++i) {
        backend.pump(world.input());
        world.step(1.0 / 60);
        backend.present();
    }
    for (auto _ : st) {
        backend.pump(world.input());
        world.step(1.0 / 60);
        backend.present();
    }
    backend.close();
}

}  // namespace

BENCHMARK(BM_ColdStart_EmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ColdStart_GameFixtureScene)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_Frame_EmptyWindow)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->MinTime(2.0);
BENCHMARK(BM_Frame_300PicturesWith60Tweens)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "empty") == 0 ? child_empty() : child_game();
    // Without a display, SDL's dummy driver stands in (the backend takes a named driver as meant).
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::printf("renderer: %s\n", gpu() ? "default (GB_BENCH_RENDERER=gpu)" : "software");
    using gb::bench::Clock;
    return gb::bench::run_benchmarks_with_ratios(
        argc, argv,
        {{"BM_ColdStart_GameFixtureScene", "BM_ColdStart_EmptyWindow", Clock::Real},
         {"BM_Frame_300PicturesWith60Tweens", "BM_Frame_EmptyWindow", Clock::Cpu}},
        /*interleave=*/false);
}
