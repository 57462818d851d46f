/*
 * Turns SDL events into pointer, back-key and tilt state for the engine, and tells the caller when
 * to quit, pause, resume or take a screenshot. handle() runs once per event: pointer and back
 * changes go straight into the InputState, while arrow keys, stick and sensor readings are only
 * remembered in members. finish_frame() then picks one of those tilt sources and writes the
 * acceleration, so it has to run after the frame's events. Gamepads and sensors are kept in maps
 * by instance id, the id their later events carry.
 */
#include "platform/sdl/input_mapper.h"

#include <algorithm>
#include <cmath>

namespace gb {

namespace {

bool is_back(SDL_Scancode s) {
    return s == SDL_SCANCODE_ESCAPE || s == SDL_SCANCODE_BACKSPACE || s == SDL_SCANCODE_AC_BACK;
}

// Scales a raw axis value to -1..1 with a dead zone. For example, 16384 is about 0.5, which gives
// (0.5 - 0.15) / 0.85, about 0.41; a raw value under about 4915 gives 0. The clamp is needed
// because -32768 / 32767 falls just below -1.
float stick(Sint16 raw) {
    float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < InputMapper::kStickDeadZone) return 0;
    // Rescaled so the tilt starts from 0 at the dead zone's edge.
    return std::copysign((std::fabs(v) - InputMapper::kStickDeadZone) / (1 - InputMapper::kStickDeadZone), v);
}

}  // namespace

InputMapper::~InputMapper() { close_pads(); }

void InputMapper::close_pads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    stick_x_ = stick_y_ = 0;
    for (auto& [id, sensor] : accelerometers_)
        if (sensor) SDL_SensorClose(sensor);
    accelerometers_.clear();
    // Without this, finish_frame() would go on reporting the last reading of a sensor that is now
    // closed.
    sensor_read_ = false;
}

void InputMapper::open_accelerometers() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // The loop index is only a position in SDL's device list; update events name the instance
        // id, so that is the key. A sensor that fails to open is left out.
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) accelerometers_[SDL_SensorGetInstanceID(sensor)] = sensor;
    }
}

Vec2 InputMapper::window_to_logical(float x, float y) const {
    if (!renderer_) return {x, y};
    float lx = x, ly = y;
    // SDL takes whole window pixels here, hence the rounding. Without a renderer the point is
    // returned unchanged.
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), &lx, &ly);
    return {lx, ly};
}

Vec2 InputMapper::finger_to_logical(const SDL_TouchFingerEvent& f) const {
    // Finger positions come as fractions of the window, so its size is needed: the event's own
    // window first, then the renderer's. With neither, 1920x1080 is assumed, and 0.5 across
    // becomes 960.
    SDL_Window* w = f.windowID ? SDL_GetWindowFromID(f.windowID) : nullptr;
    if (!w && renderer_) w = SDL_RenderGetWindow(renderer_);
    int ww = 1920, wh = 1080;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    return window_to_logical(f.x * ww, f.y * wh);
}

InputMapper::Signal InputMapper::handle(const SDL_Event& e, InputState& in) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Signal::Quit;

        case SDL_APP_WILLENTERBACKGROUND:
            return Signal::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return Signal::Resume;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return Signal::Pause;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return Signal::Resume;
                case SDL_WINDOWEVENT_LEAVE:
                    // A drag that leaves the window with the button held keeps its pointer; only a
                    // hovering one disappears.
                    if (!in.pointer_held) in.pointer_present = false;
                    return Signal::None;
                default:
                    return Signal::None;
            }

        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Signal::None;
            in.pointer_present = true;
            in.press_pointer({float(e.button.x), float(e.button.y)});
            return Signal::None;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return Signal::None;
            in.pointer_present = true;
            in.move_pointer({float(e.motion.x), float(e.motion.y)});
            return Signal::None;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Signal::None;
            in.release_pointer({float(e.button.x), float(e.button.y)});
            return Signal::None;

        case SDL_FINGERDOWN:
            // Touches SDL makes up from the mouse would count the mouse twice.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_down_) return Signal::None;
            touch_seen_ = true;
            // From here until this finger lifts, other fingers are ignored, so a second touch can
            // neither move nor release the pointer.
            finger_down_ = true;
            finger_ = e.tfinger.fingerId;
            in.pointer_present = true;
            in.press_pointer(finger_to_logical(e.tfinger));
            return Signal::None;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !finger_down_ || e.tfinger.fingerId != finger_)
                return Signal::None;
            in.move_pointer(finger_to_logical(e.tfinger));
            return Signal::None;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !finger_down_ || e.tfinger.fingerId != finger_)
                return Signal::None;
            finger_down_ = false;
            in.release_pointer(finger_to_logical(e.tfinger));
            // A lifted finger leaves nothing hovering, unlike a mouse after its button is
            // released.
            in.pointer_present = false;
            return Signal::None;

        case SDL_KEYDOWN:
            // Key repeats are dropped, so holding a back key calls press_back() once.
            if (e.key.repeat) return Signal::None;
            if (is_back(e.key.keysym.scancode)) in.press_back();
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_LEFT: left_ = true; break;
                case SDL_SCANCODE_RIGHT: right_ = true; break;
                case SDL_SCANCODE_UP: up_ = true; break;
                case SDL_SCANCODE_DOWN: down_ = true; break;
                case SDL_SCANCODE_F12: return Signal::Screenshot;
                default: break;
            }
            return Signal::None;
        case SDL_KEYUP:
            if (is_back(e.key.keysym.scancode)) in.release_back();
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_LEFT: left_ = false; break;
                case SDL_SCANCODE_RIGHT: right_ = false; break;
                case SDL_SCANCODE_UP: up_ = false; break;
                case SDL_SCANCODE_DOWN: down_ = false; break;
                default: break;
            }
            return Signal::None;

        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, but in the removal event it is an instance
            // id, so the map is keyed by the latter.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return Signal::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            // A removed pad sends no more axis events, so its last tilt would otherwise stay in
            // force.
            stick_x_ = stick_y_ = 0;
            return Signal::None;
        case SDL_SENSORUPDATE:
            if (!accelerometers_.count(e.sensor.which)) return Signal::None;
            // SDL reads m/s^2 pointing away from the ground (flat face up: +z);
            // the engine reads the pull of gravity in g (flat face up: z = -1).
            sensor_g_ = {-e.sensor.data[0] / SDL_STANDARD_GRAVITY, -e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                         -e.sensor.data[2] / SDL_STANDARD_GRAVITY};
            sensor_read_ = true;
            return Signal::None;
        case SDL_CONTROLLERAXISMOTION:
            // Each event carries one axis, so the other keeps its last value. All pads write to
            // the same pair.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = stick(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = stick(e.caxis.value);
            return Signal::None;
        default:
            return Signal::None;
    }
}

void InputMapper::finish_frame(InputState& in) const {
    float x = 0, y = 0;
    // Held keys win over the stick, and the stick over the sensor. Left and right together cancel
    // to 0 but still keep the other sources out.
    if (left_ || right_ || up_ || down_) {
        x = (right_ ? kTilt : 0) - (left_ ? kTilt : 0);
        y = (up_ ? kTilt : 0) - (down_ ? kTilt : 0);
    } else if (stick_x_ != 0 || stick_y_ != 0 || !sensor_read_) {
        x = stick_x_ * kTilt;
        y = -stick_y_ * kTilt;
    } else {
        in.acceleration = sensor_g_;
        return;
    }
    // Tipping keeps the reading at one g.
    in.acceleration = {x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y))};
}

}  // namespace gb
