#pragma once
// The flour spoon: dropped on the bowl it takes the sugar jar's tilt
// controller away, goes beside the bowl, tips, and the controller pours.
#include "kitchen/prep/cake_prop.h"

class flour_working_MN : public kitchen::CakeProp {
public:
    static constexpr gb::Vec3 kBesideBowl{732, 83, 0};
    static constexpr float kTipAngle = 30;

    gb::Ref<gb::GameObject> suger;

    static void describe(gb::Describe<flour_working_MN>& d) {
        d.field("thisGameObject", own_field<flour_working_MN>()).field("suger", &flour_working_MN::suger);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
};
