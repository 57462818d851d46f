#pragma once
// The window backend: an SDL2 window with a 1920x1080 logical canvas
// letterboxed into any window size (resizable, high-DPI aware, vsync), the
// RenderSystem drawing the scene into it, SDL2_mixer sound (a silent mixer
// where no audio device opens), touch/mouse/keyboard/gamepad input, and the
// AppHost services (links, quit, screenshots; F12 takes one too). The sound
// device, gamepads and sensors start after the first presented frame.
//
// How main uses it (the world must still exist when close() is called):
//
//   gb::SdlBackend backend;                    // or SdlBackend(SdlOptions{...})
//   std::string error;
//   if (!backend.open(options, error)) { std::cerr << error << "\n"; return 2; }
//   ... make the world, its store and its systems ...
//   backend.attach(world);                     // host, mixer, render system
//   while (backend.pump(world.input())) {
//       world.step(backend.frame_time());
//       backend.present();
//   }
//   backend.close();                           // detaches from the world
//
// Without a display (no DISPLAY / WAYLAND_DISPLAY and SDL_VIDEODRIVER unset,
// or SDL's video start-up failing) open() returns false with a message saying
// how to run under Xvfb; it never opens an invisible window on its own.
// Setting SDL_VIDEODRIVER (e.g. "dummy" in tests) is taken as meant.
//
// Losing focus, being minimised or going to the background (mobile) pauses:
// frame_time() returns 0, every sound holds, and the world's store is flushed.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/engine/backend.h"
#include "platform/engine/host.h"
#include "platform/sdl/asset_index.h"
#include "platform/sdl/input_mapper.h"

namespace gb {

class Mixer;
class PartialPresent;
class RenderSystem;
class World;

struct SdlOptions {
    bool software_renderer = false;  // also with GB_SOFTWARE_RENDERER=1 in the environment
    bool audio = true;               // false: a silent mixer, without a word
    bool vsync = true;
    bool hidden = false;             // no visible window (tests, benchmarks)
    int frame_limit = 60;            // frames per second when presenting does not wait for vsync; 0: none
    double longest_frame = 0.1;      // seconds; a longer stall advances the game by this much
    bool raster_cache = true;        // keep rasterised pictures in the user's cache folder between runs
};

class SdlBackend : public Backend, public AppHost {
public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // --- Backend
    bool open(const BackendOptions& options, std::string& error) override;
    void attach(World& world) override;
    bool pump(InputState& input) override;
    double frame_time() override;
    void present() override;
    void close() override;

    // --- AppHost
    void open_url(const std::string& url) override;
    void quit() override { quit_ = true; }
    // Draws the world as it is now and writes the 1920x1080 canvas, whatever
    // the window's size, to <data_dir>/screenshot-<date>-<time>-<n>.png;
    // returns the path ("" on failure).
    std::string capture_screen() override;
    // The same into `file` (its folder is made when missing).
    bool capture_screen_to(const std::string& file, std::string& error) override;

    // --- for tests, benchmarks and the app
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    RenderSystem* render_system() const { return render_.get(); }
    // Frames reach the window by copying the parts that changed (PartialPresent), not by swapping.
    bool presents_in_parts() const;
    Mixer* mixer() const { return mixer_.get(); }
    const AssetIndex& assets() const { return assets_; }
    InputMapper& input_mapper() { return input_; }
    bool paused() const { return paused_; }
    void pause();
    void resume();

private:
    void note_first_present();
    // After the first frame: gamepads, sensors and the sound device, which it need not wait for.
    void open_devices();
    void flush_store();
    // The world drawn into a canvas-sized target and read back; nullptr with the reason.
    SDL_Surface* grab_canvas(std::string& error);

    SdlOptions sdl_;
    BackendOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    AssetIndex assets_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<PartialPresent> partial_;  // puts frames on the window by copying, where that pays
    std::unique_ptr<Mixer> mixer_;
    InputMapper input_;
    World* world_ = nullptr;
    bool sdl_started_ = false;
    bool quit_ = false;
    bool paused_ = false;
    bool cursor_visible_ = true;
    Uint64 last_counter_ = 0;
    Uint64 last_present_ = 0;
    bool first_presented_ = false;
    int screenshots_ = 0;
    SDL_Texture* shot_target_ = nullptr;
};

}  // namespace gb
