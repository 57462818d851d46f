// SDL events into InputState through the backend: window pixels to the
// logical canvas, the first finger as the pointer, synthetic mouse events
// ignored, back and tilt keys, gamepad stick, pausing and quitting.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/input.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/engine/registry.h"
#include "platform/sdl/sdl_mixer.h"
#include "tests/sdl/backend_fixture.h"

namespace gb {
namespace {

using test::BackendTest;

// Events name the window they happened in, as SDL's own do; SDL maps mouse
// events of a window with a logical canvas before they are queued.
Uint32 g_window = 0;

// The position is in window pixels. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made
// up from a touch; the default 0 stands for a real mouse.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = g_window;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = g_window;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse, a finger's position is a fraction of the window from 0 to 1, bars included.
// The default touch id only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from
// the mouse.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = g_window;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Just the scancode is filled in and the key symbol stays zero, so these tests hold only while the
// mapping goes by scancode. A repeat other than 0 marks the events SDL sends while a key is kept
// down.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event simple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The value runs from -32768 to 32767, and for the vertical axis of a stick positive means down.
SDL_Event axis(Uint8 which_axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which_axis;
    e.caxis.value = value;
    return e;
}

// A square window: the 16:9 canvas is letterboxed with bars above and below.
// Scale 1000/1920; the canvas starts 218.75 window pixels down.
constexpr float kScale = 1000.0f / 1920.0f;
// The canvas is 1080 * kScale = 562.5 window pixels high; the 437.5 left over are split between
// the two bars.
constexpr float kTop = (1000 - 1080 * kScale) / 2;

// Opens a square window for each test, so that an error in the letterbox offset shows up in y
// while x stays right. The one InputState is passed to pump after pump: held states carry over
// between steps of a test, while the went_down and went_up flags are expected to last a single
// pump.
class InputMapping : public BackendTest {
protected:
    void SetUp() override {
        open(1000, 1000);
        ASSERT_TRUE(opened) << open_error;
        // The id is known only once the window is open, and the event builders read it from here,
        // so no mouse or finger event may be built earlier.
        g_window = SDL_GetWindowID(backend->window());
    }
    InputState in;
};

TEST_F(InputMapping, MouseIsTheFingerInCanvasPixels) {
    // The middle of the window is the middle of the canvas: 500 / kScale = 960 and (500 - 218.75)
    // / kScale = 540. One window pixel is 1.92 canvas pixels, hence the tolerance of 2.
    ASSERT_TRUE(push_and_pump(mouse_motion(500, 500), in));
    EXPECT_NEAR(in.pointer.x, 960, 2);
    EXPECT_NEAR(in.pointer.y, 540, 2);
    EXPECT_FALSE(in.pointer_held);

    // 218.75 + 0.5 is cut to 219, the first whole row inside the canvas, about half a canvas pixel
    // from its top edge.
    push_and_pump(mouse_button(SDL_MOUSEBUTTONDOWN, 250, static_cast<int>(kTop + 0.5f)), in);
    EXPECT_TRUE(in.pointer_went_down);
    EXPECT_TRUE(in.pointer_held);
    EXPECT_NEAR(in.pointer.x, 250 / kScale, 2);
    EXPECT_NEAR(in.pointer.y, 0, 2);

    // The mirror case at the bottom: 1000 - 218 = 782, which maps to about 1081 and so is within
    // the tolerance of 1080.
    push_and_pump(mouse_motion(750, 1000 - static_cast<int>(kTop)), in);
    EXPECT_FALSE(in.pointer_went_down) << "flags last one frame";
    EXPECT_TRUE(in.pointer_held);
    EXPECT_NEAR(in.pointer.x, 1440, 2);
    EXPECT_NEAR(in.pointer.y, 1080, 2);

    push_and_pump(mouse_button(SDL_MOUSEBUTTONUP, 750, 500), in);
    EXPECT_TRUE(in.pointer_went_up);
    EXPECT_FALSE(in.pointer_held);

    // Sent after the left button is released; with the pointer still held, an ignored press would
    // look the same as a counted one.
    push_and_pump(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 500, 0, SDL_BUTTON_RIGHT), in);
    EXPECT_FALSE(in.pointer_went_down) << "only the left button is the finger";
}

TEST_F(InputMapping, FirstFingerDrivesThePointerAndSyntheticMouseIsIgnored) {
    push_and_pump(finger(SDL_FINGERDOWN, 0.25f, 0.5f), in);
    EXPECT_TRUE(in.pointer_went_down);
    EXPECT_NEAR(in.pointer.x, 250 / kScale, 2);
    EXPECT_NEAR(in.pointer.y, 540, 2);
    EXPECT_TRUE(backend->input_mapper().touch_seen());

    // What SDL makes up from that touch, and a second finger, change nothing.
    push_and_pump(mouse_motion(900, 900, SDL_TOUCH_MOUSEID), in);
    // If this release were counted it would let go of the pointer while the real finger is still
    // down.
    push_and_pump(mouse_button(SDL_MOUSEBUTTONUP, 900, 900, SDL_TOUCH_MOUSEID), in);
    // The second finger goes through a whole stroke, since its release must not end the first
    // one's hold either.
    push_and_pump(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), in);
    push_and_pump(finger(SDL_FINGERMOTION, 0.9f, 0.8f, 2), in);
    push_and_pump(finger(SDL_FINGERUP, 0.9f, 0.8f, 2), in);
    EXPECT_TRUE(in.pointer_held);
    EXPECT_NEAR(in.pointer.x, 250 / kScale, 2);
    EXPECT_NEAR(in.pointer.y, 540, 2);

    push_and_pump(finger(SDL_FINGERMOTION, 0.5f, 0.5f), in);
    EXPECT_NEAR(in.pointer.x, 960, 2);
    // The lift carries a position of its own, 0.75 * 1000 / kScale = 1440, and the pointer moves
    // there in the same pump that reports the release.
    push_and_pump(finger(SDL_FINGERUP, 0.75f, 0.5f), in);
    EXPECT_TRUE(in.pointer_went_up);
    EXPECT_FALSE(in.pointer_held);
    EXPECT_FALSE(in.pointer_present) << "a lifted finger is nowhere";
    EXPECT_NEAR(in.pointer.x, 1440, 2);
}

// The reverse of the synthetic mouse: the real mouse event already moves the pointer, so counting
// the touch as well would double each press. touch_seen() must stay false too, or a mouse would
// pass for a touch screen.
TEST_F(InputMapping, TouchesMadeUpFromTheMouseAreIgnored) {
    push_and_pump(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID), in);
    EXPECT_FALSE(in.pointer_went_down);
    EXPECT_FALSE(backend->input_mapper().touch_seen());
}

TEST_F(InputMapping, BackKeys) {
    // Each key is released before the next is tried, so back_held starts out false for all three
    // and one key's press can't hide another's.
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK}) {
        push_and_pump(key(SDL_KEYDOWN, code), in);
        EXPECT_TRUE(in.back_went_down) << SDL_GetScancodeName(code);
        EXPECT_TRUE(in.back_held);
        push_and_pump(key(SDL_KEYDOWN, code, 1), in);
        EXPECT_FALSE(in.back_went_down) << "key repeat is not a new press";
        push_and_pump(key(SDL_KEYUP, code), in);
        EXPECT_TRUE(in.back_went_up);
        EXPECT_FALSE(in.back_held);
    }
    push_and_pump(key(SDL_KEYDOWN, SDL_SCANCODE_A), in);
    EXPECT_FALSE(in.back_went_down);
}

TEST_F(InputMapping, ArrowKeysTipTheDevice) {
    struct Step {
        Uint32 type;
        SDL_Scancode code;
        float x, y;
    };
    // The steps build on each other, each row giving the tilt with all keys held so far. An arrow
    // adds 0.5 on its axis and opposite arrows cancel: left gives -0.5, right on top of it gives
    // 0, and letting go of left leaves 0.5.
    const Step steps[] = {
        {SDL_KEYDOWN, SDL_SCANCODE_LEFT, -0.5f, 0},  {SDL_KEYDOWN, SDL_SCANCODE_RIGHT, 0, 0},
        {SDL_KEYUP, SDL_SCANCODE_LEFT, 0.5f, 0},     {SDL_KEYDOWN, SDL_SCANCODE_UP, 0.5f, 0.5f},
        {SDL_KEYUP, SDL_SCANCODE_RIGHT, 0, 0.5f},    {SDL_KEYUP, SDL_SCANCODE_UP, 0, 0},
        {SDL_KEYDOWN, SDL_SCANCODE_DOWN, 0, -0.5f},  {SDL_KEYUP, SDL_SCANCODE_DOWN, 0, 0},
    };
    for (const auto& s : steps) {
        push_and_pump(key(s.type, s.code), in);
        EXPECT_FLOAT_EQ(in.acceleration.x, s.x) << SDL_GetScancodeName(s.code);
        EXPECT_FLOAT_EQ(in.acceleration.y, s.y) << SDL_GetScancodeName(s.code);
        // Tipping turns gravity without making it stronger, so z takes up the rest: with 0.5 on
        // both x and y its size is the root of 1 - 0.25 - 0.25, about 0.707.
        EXPECT_NEAR(in.acceleration.length(), 1.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(in.acceleration.z, -1.0f) << "at rest the device lies flat";
}

TEST_F(InputMapping, GamepadStickTipsInProportion) {
    // A stick pushed all the way gives the same 0.5 as a held arrow key.
    push_and_pump(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), in);
    EXPECT_NEAR(in.acceleration.x, 0.5f, 1e-4f);
    push_and_pump(axis(SDL_CONTROLLER_AXIS_LEFTY, 32767), in);  // pushed down
    EXPECT_NEAR(in.acceleration.y, -0.5f, 1e-4f);
    // 3000 of 32767 is about nine percent of the way. The vertical axis is left at full, which the
    // last check of this test relies on.
    push_and_pump(axis(SDL_CONTROLLER_AXIS_LEFTX, -3000), in);  // inside the dead zone
    EXPECT_FLOAT_EQ(in.acceleration.x, 0.0f);
    // A single held arrow replaces the whole stick and not just its own axis: y drops to 0
    // although the stick is still pushed down.
    push_and_pump(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), in);
    EXPECT_FLOAT_EQ(in.acceleration.x, 0.5f);
    EXPECT_FLOAT_EQ(in.acceleration.y, 0.0f) << "held arrows take over from the stick";
}

SDL_Event accelerometer(SDL_SensorID which, float x, float y, float z) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = which;
    e.sensor.data[0] = x;
    e.sensor.data[1] = y;
    e.sensor.data[2] = z;
    return e;
}

// Synthetic readings in m/s^2 as SDL gives them (pointing away from the
// ground) become the engine's pull of gravity in g.
TEST_F(InputMapping, AccelerometerTipsTheDevice) {
    constexpr SDL_SensorID kAccel = 7;
    // No real sensor is needed: the mapper is told which id to listen to, and readings with that
    // id are then pushed as events.
    backend->input_mapper().use_accelerometer(kAccel);
    constexpr float g = SDL_STANDARD_GRAVITY;
    struct Case {
        float x, y, z;  // SDL reading
        Vec3 want;      // engine acceleration
    };
    // Each reading is divided by standard gravity and its sign turned. Lying flat, a device at
    // rest reads +g on z because it is held up against gravity, which itself pulls towards -1; 0.5
    // g on x likewise becomes -0.5.
    const Case cases[] = {
        {0, 0, g, {0, 0, -1}},                   // flat, face up
        {0.5f * g, 0, 0.866f * g, {-0.5f, 0, -0.866f}},  // left edge down
        {-0.3f * g, 0, 0.95f * g, {0.3f, 0, -0.95f}},    // right edge down
        {0, g, 0, {0, -1, 0}},                   // held upright
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        push_and_pump(accelerometer(kAccel, c.x, c.y, c.z), in);
        EXPECT_NEAR(in.acceleration.x, c.want.x, 1e-4f);
        EXPECT_NEAR(in.acceleration.y, c.want.y, 1e-4f);
        EXPECT_NEAR(in.acceleration.z, c.want.z, 1e-4f);
    }
    // Another sensor (a gyroscope, say) is not the accelerometer.
    push_and_pump(accelerometer(kAccel + 1, 9, 9, 9), in);
    // These are still the values of the upright case above. Had the other sensor counted, each
    // axis would read about -0.92, which is -9 / 9.80665.
    EXPECT_NEAR(in.acceleration.x, 0, 1e-4f);
    EXPECT_NEAR(in.acceleration.y, -1, 1e-4f);
    // Held arrow keys and the stick still win over the sensor.
    push_and_pump(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), in);
    EXPECT_FLOAT_EQ(in.acceleration.x, -0.5f);
    push_and_pump(key(SDL_KEYUP, SDL_SCANCODE_LEFT), in);
    push_and_pump(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), in);
    EXPECT_NEAR(in.acceleration.x, 0.5f, 1e-4f);
    // No new sensor reading is sent here, so the mapper has to remember the last one while keys or
    // the stick override it.
    push_and_pump(axis(SDL_CONTROLLER_AXIS_LEFTX, 0), in);
    EXPECT_NEAR(in.acceleration.y, -1, 1e-4f) << "back to the sensor once the stick rests";
}

// Returns the fallback for whatever is read and drops what is written; the number of flushes is
// what the test looks at.
class CountingStore : public Store {
public:
    int get_int(std::string_view, int f) override { return f; }
    void set_int(std::string_view, int) override {}
    float get_float(std::string_view, float f) override { return f; }
    void set_float(std::string_view, float) override {}
    std::string get_string(std::string_view, std::string_view f) override { return std::string(f); }
    void set_string(std::string_view, std::string_view) override {}
    bool has_key(std::string_view) override { return false; }
    void remove(std::string_view) override {}
    void flush() override { ++flushes; }
    int flushes = 0;
};

TEST_F(InputMapping, LosingFocusOrGoingToTheBackgroundPauses) {
    ScriptRegistry registry;
    World world(registry);
    CountingStore store;
    world.set_store(&store);
    backend->attach(world);
    // attach() has given the world its mixer. The cast yields null for any other kind of mixer,
    // and the assertion then ends the test before the pointer is used.
    auto* mixer = dynamic_cast<SilentMixer*>(world.mixer());
    ASSERT_NE(mixer, nullptr);

    struct Case {
        SDL_Event away, back;
    };
    const Case cases[] = {
        {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED)},
        {simple(SDL_APP_WILLENTERBACKGROUND), simple(SDL_APP_DIDENTERFOREGROUND)},
    };
    int flushes = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(push_and_pump(c.away, in));
        EXPECT_TRUE(backend->paused());
        // A frame time of exactly zero keeps a world that is stepped with it from moving on while
        // paused.
        EXPECT_EQ(backend->frame_time(), 0.0);
        EXPECT_TRUE(mixer->paused());
        // The expected count goes up once per round, so each way of leaving must flush exactly
        // once. A flush on coming back would show as one too many in the next round.
        EXPECT_EQ(store.flushes, ++flushes);
        ASSERT_TRUE(push_and_pump(c.back, in));
        EXPECT_FALSE(backend->paused());
        EXPECT_FALSE(mixer->paused());
        EXPECT_GE(backend->frame_time(), 0.0);
    }
    // The world and the store are locals and are destroyed before the fixture's backend, so the
    // backend has to let go of them first.
    backend->close();
    EXPECT_EQ(world.mixer(), nullptr) << "close() lets go of the world";
}

// Pausing flushes the world's store, and here none was set: the flush has to be left out and the
// pause still take effect.
TEST_F(InputMapping, PausingWithoutAStoreIsFine) {
    ScriptRegistry registry;
    World world(registry);
    backend->attach(world);
    EXPECT_TRUE(push_and_pump(window_event(SDL_WINDOWEVENT_FOCUS_LOST), in));
    EXPECT_TRUE(backend->paused());
    backend->close();
}

TEST_F(InputMapping, QuitEventsAndTheHostEndTheLoop) {
    EXPECT_TRUE(push_and_pump(mouse_motion(1, 1), in));
    EXPECT_FALSE(push_and_pump(simple(SDL_QUIT), in));

    // Opened again because the first loop has already ended; pump() must return true once before
    // quit(), to show that it is the call that ends it.
    open(320, 180);
    ASSERT_TRUE(opened) << open_error;
    EXPECT_TRUE(backend->pump(in));
    backend->quit();
    EXPECT_FALSE(backend->pump(in));
}

TEST_F(InputMapping, F12WritesAScreenshotToTheDataFolder) {
    ScriptRegistry registry;
    World world(registry);
    backend->attach(world);
    ::testing::internal::CaptureStderr();
    push_and_pump(key(SDL_KEYDOWN, SDL_SCANCODE_F12), in);
    std::string log = ::testing::internal::GetCapturedStderr();
    // An iterator equal to the default one means an empty folder, so the assertion below stops the
    // test before the iterator is used.
    auto shots = std::filesystem::directory_iterator(data.path() / "user");
    ASSERT_NE(shots, std::filesystem::directory_iterator{}) << log;
    auto shot = test::Image::load(shots->path());
    ASSERT_TRUE(shot.has_value());
    // The bars are not part of the picture: a square window of 1000 pixels gives 1000 by 562.5,
    // and the half pixel may be rounded either way.
    EXPECT_EQ(shot->w, 1000) << "the canvas at the window's resolution";
    EXPECT_NEAR(shot->h, 562, 1);
    // The log has to name the file, so that whoever pressed the key can find it.
    EXPECT_NE(log.find(shots->path().filename().string()), std::string::npos) << log;
    backend->close();
}

}  // namespace
}  // namespace gb
