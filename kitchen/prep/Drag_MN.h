#pragma once
// The drag script of the cake screens: the prop follows the finger and,
// when let go, springs back to where it was pressed. A drop is never seen
// here: the prop's own script accepts it and removes this script, so the
// release no longer reaches it.
//
// Scene hook: on "cake_mixing" a prop tagged "furits" (the fruits of the
// fruit panel) shows the picture of the cake mixing controller's
// `fruit_hand` while it is held. The controller is found by class name: the
// running script registered as "cake_Controler_MN", whose object field
// "fruit_hand" (as its describe() lists it) names the hint. Without such a
// controller or field the hook does nothing.
#include "kitchen/prep/Notification.h"
#include "kitchen/prep/drag_grip.h"
#include "platform/engine/script.h"

class Drag_MN : public gb::Script {
public:
    static constexpr const char* kController = "cake_Controler_MN";
    static constexpr const char* kFruitHand = "fruit_hand";
    static constexpr const char* kFruitTag = "furits";

    static void describe(gb::Describe<Drag_MN>&) {}

    // Raised on the press, on every drag step and on the release.
    kitchen::Notification ActionDownEvent;
    kitchen::Notification ActionMoveEvent;
    kitchen::Notification ActionUpEvent;

    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_pointer_dragged(const gb::PointerEvent& event) override;
    void on_pointer_released(const gb::PointerEvent& event) override;

private:
    void show_fruit_hand(bool shown);

    kitchen::DragGrip grip_;
};
