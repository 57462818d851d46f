#pragma once
// The butter: dropped on the bowl, its dish joins the bowl, the butter slides
// in (its animation), shows in the bowl and hands over to the egg.
#include "kitchen/prep/cake_prop.h"

class butter_working_MN : public kitchen::CakeProp {
public:
    static constexpr gb::Vec3 kOutOfView{1000, 100, 0};  // world position

    gb::Ref<gb::GameObject> butter_in_bowl;
    gb::Ref<gb::GameObject> egg1;

    static void describe(gb::Describe<butter_working_MN>& d) {
        d.field("thisGameObject", own_field<butter_working_MN>())
            .field("butter_in_bowl", &butter_working_MN::butter_in_bowl)
            .field("egg1", &butter_working_MN::egg1);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task slide_in();
};
