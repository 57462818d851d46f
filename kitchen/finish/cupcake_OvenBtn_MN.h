#pragma once
// The cupcake oven's switch (see finish::OvenSwitch): when the bar is full
// the four cupcakes are baked, and at the end the tray is dragged out with
// the cupcake drag.
#include "kitchen/finish/oven_switch.h"

class cupcake_OvenBtn_MN : public finish::OvenSwitch {
public:
    gb::Ref<gb::SoundSource> off_oven_sound, ovenSound;

    static void describe(gb::Describe<cupcake_OvenBtn_MN>& d) {
        describe_switch(d);
        d.field("off_oven_sound", &cupcake_OvenBtn_MN::off_oven_sound)
            .field("ovenSound", &cupcake_OvenBtn_MN::ovenSound);
    }

protected:
    const gb::Ref<gb::SoundSource>& heat_sound() const override { return ovenSound; }
    const gb::Ref<gb::SoundSource>& done_sound() const override { return off_oven_sound; }
    void show_switch_hint(bool shown) override;
    void show_baked() override;
    void let_drag_out(gb::GameObject& baked) override;
};
