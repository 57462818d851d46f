#pragma once
// The cupcake flour spoon: dropped on the bowl it takes the sugar jar's tilt
// controller away, goes beside the bowl, tips, and the controller pours.
#include "kitchen/prep/cupcake_prop.h"

class cupcake_flour_working_MN : public kitchen::CupcakeProp {
public:
    static constexpr gb::Vec3 kBesideBowl{790, 83, 0};
    static constexpr float kTipAngle = 30;

    gb::Ref<gb::GameObject> suger;

    static void describe(gb::Describe<cupcake_flour_working_MN>& d) {
        d.field("thisGameObject", own_field<cupcake_flour_working_MN>())
            .field("suger", &cupcake_flour_working_MN::suger);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
};
