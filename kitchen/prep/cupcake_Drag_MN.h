#pragma once
// The drag script of the cupcake screens: the prop follows the finger and,
// when let go, springs back to where it was pressed (see Drag_MN).
//
// Scene hook: on "4-cupcake_Filling" the release of the prop named "spoon"
// resets the spoon through the filling controller: the running script
// registered as "cupcake_cupFilling_controler" is called by method name,
// "MouseUp_func". Without such a controller the hook does nothing.
#include "kitchen/prep/drag_grip.h"

class cupcake_Drag_MN : public kitchen::DragScript {
public:
    static constexpr const char* kController = "cupcake_cupFilling_controler";
    static constexpr const char* kSpoonReleased = "MouseUp_func";
    static constexpr const char* kSpoon = "spoon";

    static void describe(gb::Describe<cupcake_Drag_MN>&) {}

private:
    void released_hook() override { spoon_released(); }
    void spoon_released();
};
