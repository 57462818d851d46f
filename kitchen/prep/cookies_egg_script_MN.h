#pragma once
// The cookies egg: dropped on the bowl it lands in it and, 1.2 s later, waits
// for a tap that cracks it; the crack brings the hand mixer onto the stage
// and gives the bowl the overlap body the mixer is seen by.
#include "kitchen/prep/cookies_prop.h"
#include "platform/engine/describe.h"

class cookies_egg_script_MN : public kitchen::CookiesProp {
public:
    static constexpr const char* kLandState = "eggMove";
    static constexpr const char* kCrackState = "egg_click_animation";

    gb::Ref<gb::GameObject> egg_in_bowl;
    gb::Ref<gb::GameObject> roller;           // the hand mixer, next prop
    gb::Ref<gb::GameObject> otherGameObject;  // gets an overlap body after the tap

    static void describe(gb::Describe<cookies_egg_script_MN>& d) {
        using C = cookies_egg_script_MN;
        d.field("thisGameObject", own_field<C>())
            .field("egg_in_bowl", &C::egg_in_bowl)
            .field("roller", &C::roller)
            .field("otherGameObject", &C::otherGameObject);
    }

    void on_start() override { hand_cheak = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

    bool cracked() const { return cracked_; }

private:
    gb::Task land();
    gb::Task crack();
    bool cracked_ = false;
};
