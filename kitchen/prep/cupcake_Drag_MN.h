#pragma once
// The drag script of the cupcake screens: the prop follows the finger and,
// when let go, springs back to where it was pressed (see Drag_MN).
//
// Scene hook: on "4-cupcake_Filling" the release of the prop named "spoon"
// resets the spoon through the filling controller: the running script
// registered as "cupcake_cupFilling_controler" is called by method name,
// "MouseUp_func". Without such a controller the hook does nothing.
#include "kitchen/prep/Notification.h"
#include "kitchen/prep/drag_grip.h"
#include "platform/engine/script.h"

class cupcake_Drag_MN : public gb::Script {
public:
    static constexpr const char* kController = "cupcake_cupFilling_controler";
    static constexpr const char* kSpoonReleased = "MouseUp_func";
    static constexpr const char* kSpoon = "spoon";

    static void describe(gb::Describe<cupcake_Drag_MN>&) {}

    // Raised on the press, on every drag step and on the release.
    kitchen::Notification ActionDownEvent;
    kitchen::Notification ActionMoveEvent;
    kitchen::Notification ActionUpEvent;

    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_pointer_dragged(const gb::PointerEvent& event) override;
    void on_pointer_released(const gb::PointerEvent& event) override;

private:
    void spoon_released();

    kitchen::DragGrip grip_;
};
