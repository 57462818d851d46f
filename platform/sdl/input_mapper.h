#pragma once
// SDL events -> InputState. On a touch device the first finger is the pointer
// and the mouse events SDL makes up from touches (SDL_TOUCH_MOUSEID) are
// ignored; on a desktop the left mouse button is that finger (press, drag,
// release; moving without it is hovering). Escape, Backspace and the Android
// back key (AC_BACK) are the back key. Arrow keys tip the device by half a g
// (left x = -0.5, right +0.5, up y = +0.5, down -0.5); without arrows held a
// gamepad's left stick tips it as far, in proportion; without either, a
// device's own accelerometer (SDL's sensor API: phones, tablets, some laptops)
// gives the tilt as it is, in g, in the engine's sense (lying flat face up
// reads z = -1; the left edge down reads x < 0).
//
// Pointer positions are logical canvas pixels (1920x1080, y down): finger
// coordinates are mapped from the window with SDL_RenderWindowToLogical; mouse
// coordinates arrive already mapped, because SDL converts mouse events for a
// renderer with a logical size before they are queued.
#include <SDL2/SDL.h>

#include <map>

#include "platform/engine/input.h"

namespace gb {

class InputMapper {
public:
    // What an event means for the app beyond the input state.
    enum class Signal { None, Quit, Pause, Resume, Screenshot };

    explicit InputMapper(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;
    void set_renderer(SDL_Renderer* r) { renderer_ = r; }
    // Lets go of opened gamepads and sensors (before SDL shuts down).
    void close_pads();
    // Opens every accelerometer SDL knows (its sensor subsystem must be up).
    void open_accelerometers();
    // Takes the updates of this sensor as the device's acceleration; for
    // sensors opened elsewhere, and for tests feeding synthetic readings.
    void use_accelerometer(SDL_SensorID id) { accelerometers_[id] = nullptr; }

    Signal handle(const SDL_Event& e, InputState& in);
    // Writes what held keys and sticks say (call after the frame's events).
    void finish_frame(InputState& in) const;

    // A window point in the logical canvas.
    Vec2 window_to_logical(float x, float y) const;
    bool touch_seen() const { return touch_seen_; }

    static constexpr float kTilt = 0.5f;        // g, for a held arrow key or a full stick
    static constexpr float kStickDeadZone = 0.15f;

private:
    Vec2 finger_to_logical(const SDL_TouchFingerEvent& f) const;

    SDL_Renderer* renderer_;
    bool finger_down_ = false;
    SDL_FingerID finger_ = 0;
    bool touch_seen_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    float stick_x_ = 0, stick_y_ = 0;  // -1..1, y down as SDL reports it
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_SensorID, SDL_Sensor*> accelerometers_;  // null: not opened by us
    bool sensor_read_ = false;
    Vec3 sensor_g_{0, 0, -1};  // the last reading, in g
};

}  // namespace gb
