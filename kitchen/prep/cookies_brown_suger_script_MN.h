#pragma once
// The brown sugar bag: dropped on the bowl it tips over it and pours itself,
// then brings the egg onto the stage.
#include "kitchen/prep/cookies_prop.h"
#include "platform/engine/describe.h"

class cookies_brown_suger_script_MN : public kitchen::CookiesProp {
public:
    static constexpr gb::Vec3 kPour{135, 193, 0};
    static constexpr float kPourAngle = 60;

    gb::Ref<gb::GameObject> brown_suger;  // the sugar inside the bag
    gb::Ref<gb::GameObject> egg;          // next prop
    gb::Ref<gb::GameObject> suger_particles;

    static void describe(gb::Describe<cookies_brown_suger_script_MN>& d) {
        using C = cookies_brown_suger_script_MN;
        d.field("thisGameObject", own_field<C>())
            .field("brown_suger", &C::brown_suger)
            .field("egg", &C::egg)
            .field("suger_particles", &C::suger_particles);
    }

    void on_start() override { hand_cheak = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task pour();
};
