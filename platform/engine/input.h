#pragma once
// Raw input state for one frame, fed by the backend (SDL or the headless driver)
// and read by the pointer router and by scripts.
#include "platform/engine/math.h"

namespace gb {

// The two overlap worlds: "2D" areas only meet "2D" areas, "3D" only "3D".
enum class AreaKind { TwoD, ThreeD };

struct PointerEvent {
    Vec2 screen;  // logical screen pixels, origin top left, y down (1920x1080 reference)
    Vec3 world;   // the same point in world units at depth 0
};

struct InputState {
    // Pointer (mouse or the first finger), in logical screen pixels.
    Vec2 pointer{960, 540};
    bool pointer_held = false;
    bool pointer_went_down = false;  // this frame
    bool pointer_went_up = false;    // this frame
    bool pointer_present = true;     // false once a finger has lifted on a touch device

    bool back_went_down = false;
    bool back_went_up = false;
    bool back_held = false;

    Vec3 acceleration{0, 0, -1};  // device lying flat, in g
    bool multi_touch = true;
    bool cursor_visible = true;

    // Called by the backend at the start of every frame, before new events arrive.
    void begin_frame() {
        pointer_went_down = pointer_went_up = false;
        back_went_down = back_went_up = false;
    }
    void press_pointer(Vec2 at) {
        pointer = at;
        if (!pointer_held) pointer_went_down = true;
        pointer_held = true;
    }
    void move_pointer(Vec2 at) { pointer = at; }
    void release_pointer(Vec2 at) {
        pointer = at;
        if (pointer_held) pointer_went_up = true;
        pointer_held = false;
    }
    void press_back() {
        if (!back_held) back_went_down = true;
        back_held = true;
    }
    void release_back() {
        if (back_held) back_went_up = true;
        back_held = false;
    }
};

}  // namespace gb
