// Opening the window backend: a plain message instead of a crash where there
// is no display, and a working canvas where there is one.
#include <gtest/gtest.h>

#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/sdl_mixer.h"
#include "tests/sdl/backend_fixture.h"

namespace gb {
namespace {

using test::ScopedEnv;

// Takes the SDL backend through opening, running and closing. A backend that failed to open must
// still accept pump, present, capture_screen and close. The window tests use the shared fixture on
// SDL's dummy driver and check the scaling of the canvas, the frame clock, and that the sound
// device waits until a frame has been presented.
TEST(SdlBackendOpen, WithoutADisplaySaysHowToUseXvfb) {
    // All three are cleared, since a display or a chosen driver in the caller's environment could
    // let the open succeed.
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    SdlBackend backend(test::quiet_options());
    BackendOptions options;
    std::string error;
    EXPECT_FALSE(backend.open(options, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run -a scripts/play"), std::string::npos) << error;
    InputState in;
    EXPECT_FALSE(backend.pump(in)) << "a backend that did not open ends the loop";
    backend.present();
    EXPECT_EQ(backend.capture_screen(), "");
    backend.close();
}

class SdlBackendWindow : public test::BackendTest {};

TEST_F(SdlBackendWindow, CanvasIsLetterboxedIntoAnyWindowShape) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the smaller of w/1920 and h/1080, so the whole canvas fits. For 1000x1000 that
    // is 0.52 rather than 0.93; for 3000x1080 it is 1 rather than 1.56.
    for (auto c : {Case{1920, 1080, 1.0f}, Case{960, 540, 0.5f}, Case{1000, 1000, 1000.0f / 1920}, Case{800, 1200, 800.0f / 1920},
                   Case{3000, 1080, 1.0f}}) {
        // The fixture closes the previous backend before it opens the next, so each shape starts
        // with a new window.
        open(c.w, c.h);
        ASSERT_TRUE(opened) << open_error;
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(backend->renderer(), &lw, &lh);
        EXPECT_EQ(lw, 1920);
        EXPECT_EQ(lh, 1080);
        float sx = 0, sy = 0;
        SDL_RenderGetScale(backend->renderer(), &sx, &sy);
        EXPECT_NEAR(sx, c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(sy, c.scale, 1e-4f) << c.w << "x" << c.h;
        ASSERT_NE(backend->render_system(), nullptr);
        EXPECT_NE(backend->mixer(), nullptr);
    }
}

TEST_F(SdlBackendWindow, FrameTimeIsBoundedAndPausesAtZero) {
    open(320, 180);
    ASSERT_TRUE(opened) << open_error;
    // Longer than the 0.1 second limit, so the upper bound below is really put to the test.
    SDL_Delay(150);
    double dt = backend->frame_time();
    EXPECT_GT(dt, 0.0);
    EXPECT_LE(dt, 0.1) << "a long stall advances the game by one short step";
    backend->pause();
    SDL_Delay(20);
    EXPECT_EQ(backend->frame_time(), 0.0);
    backend->resume();
    EXPECT_LT(backend->frame_time(), 0.1) << "the time away is not counted";
}

TEST_F(SdlBackendWindow, TheSoundDeviceOpensAfterTheFirstFrameAndHearsWhatItAsked) {
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    SdlOptions options = test::quiet_options();
    options.audio = true;
    open(320, 180, "dummy", options);
    ASSERT_TRUE(opened) << open_error;
    auto* mixer = dynamic_cast<SdlMixer*>(backend->mixer());
    ASSERT_NE(mixer, nullptr);
    EXPECT_FALSE(mixer->opened()) << "the first frame does not wait for the sound device";
    VoiceStart music;
    music.clip = "bg_music";
    music.loop = true;
    // Started while the device is still closed, yet the voice number is already valid; the same
    // number must be playing once the first frame is out.
    Voice v = mixer->start(music);  // as a first scene's script would
    ASSERT_NE(v, 0u);
    ScriptRegistry registry;
    World world(registry);
    backend->attach(world);
    world.step(1.0 / 60);
    backend->present();
    EXPECT_TRUE(mixer->opened());
    EXPECT_TRUE(mixer->is_playing(v));
    std::string why;
    // Opening again when already open reports success.
    EXPECT_TRUE(mixer->open(why)) << "on the device: " << why;
    backend->close();
}

}  // namespace
}  // namespace gb
