#pragma once
// The drag script of the cookies screens: the prop follows the finger and,
// when let go, springs back to where it was pressed (see Drag_MN). It calls
// no controller.
#include "kitchen/prep/drag_grip.h"

class cookies_Drag_MN : public kitchen::DragScript {
public:
    static void describe(gb::Describe<cookies_Drag_MN>&) {}
};
