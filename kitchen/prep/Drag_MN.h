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
#include "kitchen/prep/drag_grip.h"

class Drag_MN : public kitchen::DragScript {
public:
    static constexpr const char* kController = "cake_Controler_MN";
    static constexpr const char* kFruitHand = "fruit_hand";
    static constexpr const char* kFruitTag = "furits";

    static void describe(gb::Describe<Drag_MN>&) {}

private:
    void pressed_hook() override { show_fruit_hand(true); }
    void released_hook() override { show_fruit_hand(false); }
    void show_fruit_hand(bool shown);
};
