#pragma once
// What the three drag scripts share: where the finger holds the prop, and
// the prop's tweens and place while it is held. The prop moves in its own
// space: world units for world props, canvas units for props on a canvas.
// The place it was pressed at is kept in GameManager.is_old_position, one
// slot for the whole game, since only one prop is dragged at a time.
#include "kitchen/prep/Notification.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/script.h"

namespace gb {
class GameObject;
}

namespace kitchen {

class DragGrip {
public:
    // Press, first step: the prop's offset from the finger.
    void grab(gb::GameObject& prop, const gb::PointerEvent& event);
    // Press, last step: holds the prop's tweens (its pulse, say) and stores
    // where it stands.
    void hold(gb::GameObject& prop);
    // Drag: the prop follows the finger, keeping the grip point under it and
    // its own depth. False when the prop was not pressed.
    bool follow(gb::GameObject& prop, const gb::PointerEvent& event);
    // Release, first steps: resumes the tweens and puts the prop back where it
    // was pressed. False when the prop was not pressed.
    bool let_go(gb::GameObject& prop);

private:
    // The pointer in the prop's space, at the depth of `screenPoint`.
    gb::Vec3 pointer_point(const gb::GameObject& prop, const gb::PointerEvent& event) const;

    gb::Vec3 screenPoint{};  // only its depth is used; never set, so always 0
    gb::Vec3 offset{};       // prop position minus the pointer point at the press
    bool held_ = false;
};

// The press, drag and release of the three drag scripts; each adds only its
// scene hook, run on the press before ActionDownEvent and on the release
// after the prop is back in place.
class DragScript : public gb::Script {
public:
    // Raised on the press, on every drag step and on the release.
    Notification ActionDownEvent;
    Notification ActionMoveEvent;
    Notification ActionUpEvent;

    void on_pointer_pressed(const gb::PointerEvent& event) final;
    void on_pointer_dragged(const gb::PointerEvent& event) final;
    void on_pointer_released(const gb::PointerEvent& event) final;

protected:
    virtual void pressed_hook() {}
    virtual void released_hook() {}

private:
    DragGrip grip_;
};

}  // namespace kitchen
