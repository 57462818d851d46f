/*
 * Puts the game in an SDL window and drives it frame by frame. open() starts SDL, makes the window
 * and renderer, then builds the drawing and sound objects on top; attach() lends them to a world
 * by pointer. In the loop, pump() turns SDL events into input, frame_time() measures the step and
 * presents_in_parts() decides how present() shows it. The first present also starts the devices
 * that open() put off. Screenshots redraw the attached world through the same renderer. close()
 * takes things down in dependency order and also serves the destructor and failures inside open().
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/sdl/partial_present.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/sdl_mixer.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

// The logical canvas and also the pixel size of screenshots, so both change together.
constexpr int kCanvasW = 1920, kCanvasH = 1080;

// A variable set to an empty string counts as not set.
bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

const char* kNoDisplay =
    "there is no display to open the game window on (DISPLAY is not set). "
    "Run it on a virtual display with `xvfb-run -a scripts/play`, or without a window with --headless";

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : sdl_(options) {
    // The environment can only switch software drawing on: empty or "0" leaves the option as the
    // caller gave it.
    if (env_set("GB_SOFTWARE_RENDERER") && std::string_view(std::getenv("GB_SOFTWARE_RENDERER")) != "0")
        sdl_.software_renderer = true;
}

SdlBackend::~SdlBackend() { close(); }

// Once sdl_started_ is set, a failure fills in error and goes through close(), which copes with a
// half-built backend because it tests each handle before destroying it.
bool SdlBackend::open(const BackendOptions& options, std::string& error) {
    options_ = options;
    const bool driver_chosen = env_set("SDL_VIDEODRIVER");
#ifdef __linux__
    // Checked before SDL is touched, so this refusal leaves nothing to undo.
    if (!driver_chosen && !env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
#endif
    // The rasters the last start's first frame drew are read while SDL, the window and the renderer start.
    RasterStore rasters(sdl_.raster_cache ? RasterStore::user_folder() : std::filesystem::path());
    rasters.start_reading_ahead();
    // Linear filtering. SDL reads this hint when a texture is created, so it has to be set before
    // the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Without this a tap would arrive twice, once as a touch and once as a made-up mouse click.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then comes in as a key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string(kNoDisplay) + " (SDL: " + SDL_GetError() + ")";
        return false;
    }
    // Set before the driver check below, so that close() shuts SDL down again if that check
    // refuses.
    sdl_started_ = true;
    // SDL falls back to windows nobody can see; only a driver asked for by name may do that.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        error = kNoDisplay;
        close();
        return false;
    }
    // A hidden window is still a real one with a renderer, so drawing and screenshots work the
    // same way.
    Uint32 wflags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (sdl_.hidden ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.width), std::max(1, options.height), wflags);
    if (!window_) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        close();
        return false;
    }
    // Vsync is asked for only with the accelerated renderer. The software one is both the explicit
    // choice and the fallback when acceleration fails, and its pace comes from frame_limit in
    // present().
    Uint32 vsync = sdl_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!sdl_.software_renderer) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw into the game window: ") + SDL_GetError();
        close();
        return false;
    }
    // From here on drawing uses canvas units, and SDL scales and letterboxes. In a 1280x1024
    // window the scale is 2/3, which gives a 1280x720 picture with bars of 152 pixels above and
    // below.
    SDL_RenderSetLogicalSize(renderer_, kCanvasW, kCanvasH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The limit is only ever raised, so it does not hold back a faster display: 60 becomes 144 on
    // a 144 Hz screen, while 0 stays unlimited.
    if (sdl_.frame_limit > 0) {
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > sdl_.frame_limit)
            sdl_.frame_limit = mode.refresh_rate;
    }

    IMG_Init(IMG_INIT_PNG);
    // Filled before the render system and the mixers are made, since each is handed this index.
    assets_ = AssetIndex(options.assets_dir);
    render_ = std::make_unique<RenderSystem>(renderer_, assets_);
    partial_ = std::make_unique<PartialPresent>(renderer_);
    render_->keep_frames_in_window(partial_->available());
    if (rasters.on()) render_->pictures().set_store(std::move(rasters));
    // The sound device opens after the first frame (open_devices): the frame
    // need not wait for SDL2_mixer, its decoders and the sound drivers.
    if (sdl_.audio)
        mixer_ = std::make_unique<SdlMixer>(assets_);
    else
        mixer_ = std::make_unique<SilentMixer>(assets_);
    input_.set_renderer(renderer_);
    // Both clocks start here, so the time spent opening is not counted in the first frame.
    last_counter_ = last_present_ = SDL_GetPerformanceCounter();
    return true;
}

// Call after open(), which makes the mixer and render system. The world gets plain pointers to
// objects this backend owns, so close() must run while the world still exists.
void SdlBackend::attach(World& world) {
    world_ = &world;
    world.set_host(this);
    world.set_mixer(mixer_.get());
    if (render_) world.add_system(*render_);
}

// Returns false when there is no renderer or once quit_ is set, which ends the main loop. The
// event queue is emptied between begin_frame() and finish_frame(), so one InputState covers
// everything that came in since the last call.
bool SdlBackend::pump(InputState& input) {
    input.begin_frame();
    if (!renderer_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window may have lost its picture, so neither the render system nor the partial
        // presenter may go on relying on what it showed before.
        if (e.type == SDL_WINDOWEVENT) {  // exposed, resized, shown...
            if (render_) render_->invalidate();
            if (partial_) partial_->window_changed();
        }
        switch (input_.handle(e, input)) {
            // Only noted here: the remaining events are still handled, and the result shows in the
            // return value.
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
    // SDL is called only when the wish changes, not on each frame.
    if (input.cursor_visible != cursor_visible_) {
        cursor_visible_ = input.cursor_visible;
        SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    return !quit_;
}

double SdlBackend::frame_time() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last_counter_) / double(SDL_GetPerformanceFrequency());
    // Moved on even while paused, so paused time does not pile up.
    last_counter_ = now;
    if (paused_) return 0;
    return std::clamp(dt, 0.0, sdl_.longest_frame);
}

void SdlBackend::present() {
    if (!renderer_) return;
    // An unchanged frame was not drawn: the window still shows the last one.
    const bool drawn = !render_ || !render_->frame_skipped();
    // When put() returns false the render system is invalidated, just as after a window event.
    if (drawn && presents_in_parts()) {
        if (!partial_->put(render_ ? render_->changed_parts() : nullptr) && render_) render_->invalidate();
    } else if (drawn)
        SDL_RenderPresent(renderer_);
    // Runs once, after the first frame has been handed over, so the slow device start-up does not
    // delay it.
    if (!first_presented_) {
        note_first_present();
        if (render_ && world_) render_->after_present(*world_);
    }
    if (sdl_.frame_limit > 0) {
        // Where presenting does not wait for the display (software, virtual displays), don't spin.
        const Uint64 freq = SDL_GetPerformanceFrequency();
        // Length of one frame in counter ticks. With 1,000,000 ticks a second and a limit of 60 it
        // is 16,666; after 6,000 spent ticks the delay is 10,666 * 1000 / 1,000,000 = 10 ms,
        // rounded down.
        const Uint64 frame = freq / static_cast<Uint64>(sdl_.frame_limit);
        Uint64 spent = SDL_GetPerformanceCounter() - last_present_;
        // Less than about a millisecond left is not slept. The test also keeps frame - spent,
        // which is unsigned, from wrapping when the frame took too long.
        if (spent + freq / 1000 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / freq));
    }
    // Taken after the delay, so the next frame is measured from when this one was really finished.
    last_present_ = SDL_GetPerformanceCounter();
}

bool SdlBackend::presents_in_parts() const { return partial_ && partial_->available(); }

void SdlBackend::note_first_present() {
    first_presented_ = true;
    // For start-up benchmarks: when the first frame was shown, on the system's monotonic clock.
    const char* file = std::getenv("GB_FIRST_FRAME_FILE");
    // Read before the file is opened, so writing it does not add to the figure.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    if (file && *file)
        if (FILE* f = std::fopen(file, "w")) {
            std::fprintf(f, "%lld\n", static_cast<long long>(ns.count()));
            std::fclose(f);
        }
    open_devices();
}

// Each of these devices is optional. Errors are cleared so that a later message built from
// SDL_GetError() does not quote them.
void SdlBackend::open_devices() {
    // Pads already plugged in arrive as added-device events, as later ones do.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();  // no gamepads, no matter
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        input_.open_accelerometers();
    else
        SDL_ClearError();  // no sensors, no matter
    // The cast gives null for a SilentMixer, which has no device to open. For SdlMixer this is
    // also when the sounds queued since open() begin.
    if (auto* device = dynamic_cast<SdlMixer*>(mixer_.get()); device && !device->opened()) device->open_or_go_silent();
}

// Repeated pause signals stop at the guard, so the store is flushed once per pause. It is flushed
// here because a mobile system may end a background app without further notice.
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

// On success the caller owns the surface and must free it with SDL_FreeSurface.
SDL_Surface* SdlBackend::grab_canvas(std::string& error) {
    if (!renderer_) {
        error = "there is no window";
        return nullptr;
    }
    // Made on the first shot and kept for later ones until close().
    if (!shot_target_)
        shot_target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return nullptr;
    }
    bool ok = false;
    if (shot_target_ && SDL_SetRenderTarget(renderer_, shot_target_) == 0) {
        // Drawn 1:1 into the canvas, so a shot is the same in every window size.
        if (world_ && render_) render_->draw(*world_);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        // Back to the window, or the next frame would be drawn into the texture.
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        // No render targets: the window's own pixels, scaled to the canvas.
        if (world_ && render_) render_->draw(*world_);
        // The output size in pixels, which on a high-DPI display is larger than the window size.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, raw->pixels, raw->pitch) == 0)
                ok = SDL_BlitScaled(raw, nullptr, shot, nullptr) == 0;
            SDL_FreeSurface(raw);
        }
    }
    if (!ok) {
        error = std::string("cannot read the screen (") + SDL_GetError() + ")";
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

bool SdlBackend::capture_screen_to(const std::string& file, std::string& error) {
    SDL_Surface* shot = grab_canvas(error);
    if (!shot) return false;
    std::error_code ec;
    // A folder that cannot be made is not reported here; saving the PNG then fails and supplies
    // the message.
    if (fs::path dir = fs::path(file).parent_path(); !dir.empty()) fs::create_directories(dir, ec);
    bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) error = "cannot write " + file + " (" + IMG_GetError() + ")";
    SDL_FreeSurface(shot);
    return ok;
}

// Without a data_dir the file goes to the current folder. The counter goes up with each attempt,
// so two shots within one second get different names, such as ...-1.png and ...-2.png.
std::string SdlBackend::capture_screen() {
    fs::path dir = options_.data_dir.empty() ? fs::path(".") : fs::path(options_.data_dir);
    char stamp[32];
    std::time_t t = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
    fs::path file = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(++screenshots_) + ".png");
    std::string error;
    if (capture_screen_to(file.string(), error)) return file.string();
    // With no renderer there is nothing to capture, and the empty result alone says so.
    if (renderer_) std::fprintf(stderr, "screenshot: %s\n", error.c_str());
    return {};
}

// The order matters. The world lets go of its pointers first, then the objects using the renderer
// go, then the renderer, its window and SDL itself. The mixer must go before SDL_Quit(), because
// its destructor still calls into SDL. Handles are nulled, so calling this again destroys nothing
// twice.
void SdlBackend::close() {
    if (world_) {
        if (render_) world_->remove_system(*render_);
        // A mixer that someone else has set on the world since attach() is left in place.
        if (world_->mixer() == mixer_.get()) world_->set_mixer(nullptr);
        world_->set_host(nullptr);
        world_ = nullptr;
    }
    render_.reset();
    partial_.reset();
    mixer_.reset();
    input_.set_renderer(nullptr);
    input_.close_pads();
    if (shot_target_) SDL_DestroyTexture(shot_target_), shot_target_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_), renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_), window_ = nullptr;
    if (sdl_started_) {
        IMG_Quit();
        SDL_Quit();
        sdl_started_ = false;
    }
}

}  // namespace gb
