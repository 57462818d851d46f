#pragma once
// The fruit: dropped on the bowl it falls in (its animation), shows inside
// the bowl, sends the fruit plate away, calls the mixer and has the fruit
// scored in menu mode. It keeps its drag script, so its drop is taken once.
#include "kitchen/prep/cake_prop.h"

class fruit_adding_MN : public kitchen::CakeProp {
public:
    static constexpr double kFallSeconds = 1.2;
    static constexpr gb::Vec3 kPlateOutOfView{12000, 0, 0};
    static constexpr gb::Vec3 kPanelAway{0, 120, 0};

    static void describe(gb::Describe<fruit_adding_MN>& d) {
        d.field("thisGameObject", own_field<fruit_adding_MN>());
    }

    void on_pointer_pressed(const gb::PointerEvent&) override { touch_sound(); }
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task fall_in();
};
