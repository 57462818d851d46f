#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/sdl_mixer.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr int kCanvasW = 1920, kCanvasH = 1080;

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

const char* kNoDisplay =
    "there is no display to open the game window on (DISPLAY is not set). "
    "Run it on a virtual display with `xvfb-run -a scripts/play`, or without a window with --headless";

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : sdl_(options) {
    if (env_set("GB_SOFTWARE_RENDERER") && std::string_view(std::getenv("GB_SOFTWARE_RENDERER")) != "0")
        sdl_.software_renderer = true;
}

SdlBackend::~SdlBackend() { close(); }

bool SdlBackend::open(const BackendOptions& options, std::string& error) {
    options_ = options;
    const bool driver_chosen = env_set("SDL_VIDEODRIVER");
#ifdef __linux__
    if (!driver_chosen && !env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string(kNoDisplay) + " (SDL: " + SDL_GetError() + ")";
        return false;
    }
    sdl_started_ = true;
    // SDL falls back to windows nobody can see; only a driver asked for by name may do that.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        error = kNoDisplay;
        close();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();  // no gamepads, no matter
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        input_.open_accelerometers();
    else
        SDL_ClearError();  // no sensors, no matter

    Uint32 wflags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (sdl_.hidden ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.width), std::max(1, options.height), wflags);
    if (!window_) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        close();
        return false;
    }
    Uint32 vsync = sdl_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!sdl_.software_renderer) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw into the game window: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, kCanvasW, kCanvasH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (sdl_.frame_limit > 0) {
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > sdl_.frame_limit)
            sdl_.frame_limit = mode.refresh_rate;
    }

    IMG_Init(IMG_INIT_PNG);
    assets_ = AssetIndex(options.assets_dir);
    render_ = std::make_unique<RenderSystem>(renderer_, assets_);
    mixer_ = make_mixer(assets_, sdl_.audio);
    input_.set_renderer(renderer_);
    last_counter_ = last_present_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::attach(World& world) {
    world_ = &world;
    world.set_host(this);
    world.set_mixer(mixer_.get());
    if (render_) world.add_system(*render_);
}

bool SdlBackend::pump(InputState& input) {
    input.begin_frame();
    if (!renderer_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (input_.handle(e, input)) {
            case InputMapper::Signal::Quit: quit_ = true; break;
            case InputMapper::Signal::Pause: pause(); break;
            case InputMapper::Signal::Resume: resume(); break;
            case InputMapper::Signal::Screenshot: {
                std::string path = capture_screen();
                if (!path.empty()) std::fprintf(stderr, "screenshot: %s\n", path.c_str());
                break;
            }
            case InputMapper::Signal::None: break;
        }
    }
    input_.finish_frame(input);
    if (input.cursor_visible != cursor_visible_) {
        cursor_visible_ = input.cursor_visible;
        SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    return !quit_;
}

double SdlBackend::frame_time() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last_counter_) / double(SDL_GetPerformanceFrequency());
    last_counter_ = now;
    if (paused_) return 0;
    return std::clamp(dt, 0.0, sdl_.longest_frame);
}

void SdlBackend::present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    if (sdl_.frame_limit > 0) {
        // Where presenting does not wait for the display (software, virtual displays), don't spin.
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 frame = freq / static_cast<Uint64>(sdl_.frame_limit);
        Uint64 spent = SDL_GetPerformanceCounter() - last_present_;
        if (spent + freq / 1000 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / freq));
    }
    last_present_ = SDL_GetPerformanceCounter();
}

void SdlBackend::pause() {
    if (paused_) return;
    paused_ = true;
    if (mixer_) mixer_->pause_all();
    flush_store();
}

void SdlBackend::resume() {
    if (!paused_) return;
    paused_ = false;
    if (mixer_) mixer_->resume_all();
    last_counter_ = SDL_GetPerformanceCounter();  // the time away is not game time
}

void SdlBackend::flush_store() {
    if (world_ && world_->has_store()) world_->store().flush();
}

void SdlBackend::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "cannot open the link %s: %s\n", url.c_str(), SDL_GetError());
}

std::string SdlBackend::capture_screen() {
    if (!renderer_) return {};
    if (world_ && render_) render_->draw(*world_);
    float k = 1;
    SDL_RenderGetScale(renderer_, &k, nullptr);
    int w = std::max(1, static_cast<int>(kCanvasW * k + 0.5f)), h = std::max(1, static_cast<int>(kCanvasH * k + 0.5f));
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return {};
    std::string path;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
        std::error_code ec;
        fs::path dir = options_.data_dir.empty() ? fs::path(".") : fs::path(options_.data_dir);
        fs::create_directories(dir, ec);
        char stamp[32];
        std::time_t t = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
        fs::path file = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(++screenshots_) + ".png");
        if (IMG_SavePNG(shot, file.string().c_str()) == 0)
            path = file.string();
        else
            std::fprintf(stderr, "screenshot: cannot write %s (%s)\n", file.string().c_str(), IMG_GetError());
    } else {
        std::fprintf(stderr, "screenshot: cannot read the screen (%s)\n", SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return path;
}

void SdlBackend::close() {
    if (world_) {
        if (render_) world_->remove_system(*render_);
        if (world_->mixer() == mixer_.get()) world_->set_mixer(nullptr);
        world_->set_host(nullptr);
        world_ = nullptr;
    }
    render_.reset();
    mixer_.reset();
    input_.set_renderer(nullptr);
    input_.close_pads();
    if (renderer_) SDL_DestroyRenderer(renderer_), renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_), window_ = nullptr;
    if (sdl_started_) {
        IMG_Quit();
        SDL_Quit();
        sdl_started_ = false;
    }
}

}  // namespace gb
