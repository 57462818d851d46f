#pragma once
// The cake oven's switch (see finish::OvenSwitch): when the bar is full the
// cake in the tin takes its baked picture, and at the end the tin is dragged
// out with the cake oven's drag.
#include "kitchen/finish/oven_switch.h"
#include "platform/engine/math.h"

class OvenBtn_MN : public finish::OvenSwitch {
public:
    static constexpr gb::Vec3 kBakedScale{1.04f, 1.1f, 1};
    static constexpr gb::Vec3 kBakedPlace{0, 53, 0};

    gb::Ref<gb::SoundSource> offTheOven_sond, oven_sound;

    static void describe(gb::Describe<OvenBtn_MN>& d) {
        describe_switch(d);
        d.field("offTheOven_sond", &OvenBtn_MN::offTheOven_sond).field("oven_sound", &OvenBtn_MN::oven_sound);
    }

protected:
    const gb::Ref<gb::SoundSource>& heat_sound() const override { return oven_sound; }
    const gb::Ref<gb::SoundSource>& done_sound() const override { return offTheOven_sond; }
    void show_switch_hint(bool shown) override;
    void show_baked() override;
    void let_drag_out(gb::GameObject& baked) override;
};
