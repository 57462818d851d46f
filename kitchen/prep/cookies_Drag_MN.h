#pragma once
// The drag script of the cookies screens: the prop follows the finger and,
// when let go, springs back to where it was pressed (see Drag_MN). It calls
// no controller.
#include "kitchen/prep/Notification.h"
#include "kitchen/prep/drag_grip.h"
#include "platform/engine/script.h"

class cookies_Drag_MN : public gb::Script {
public:
    static void describe(gb::Describe<cookies_Drag_MN>&) {}

    // Raised on the press, on every drag step and on the release.
    kitchen::Notification ActionDownEvent;
    kitchen::Notification ActionMoveEvent;
    kitchen::Notification ActionUpEvent;

    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_pointer_dragged(const gb::PointerEvent& event) override;
    void on_pointer_released(const gb::PointerEvent& event) override;

private:
    kitchen::DragGrip grip_;
};
