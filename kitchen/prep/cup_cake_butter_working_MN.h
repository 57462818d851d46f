#pragma once
// The cupcake butter: dropped on the bowl, its dish joins the bowl, the
// butter slides in and the first egg is offered.
#include "kitchen/prep/cupcake_prop.h"

class cup_cake_butter_working_MN : public kitchen::CupcakeProp {
public:
    static constexpr gb::Vec3 kOutOfView{1000, 0, 0};  // world position

    gb::Ref<gb::GameObject> butter_in_bowl;
    gb::Ref<gb::GameObject> egg1;

    static void describe(gb::Describe<cup_cake_butter_working_MN>& d) {
        d.field("thisGameObject", own_field<cup_cake_butter_working_MN>())
            .field("butter_in_bowl", &cup_cake_butter_working_MN::butter_in_bowl)
            .field("egg1", &cup_cake_butter_working_MN::egg1);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task slide_in();
};
