#pragma once
// The cupcake oven's switch, as the cake oven's: the first press heats the
// oven until its timer bar is full, then the four cupcakes are baked; the
// second press switches it off for good, the door opens and next shows.
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class cupcake_OvenBtn_MN : public gb::Script {
public:
    static constexpr float kFull = 1.0f - 1e-4f;

    std::vector<gb::AssetName> oven_btn_sprite;  // [0] off, [1] on
    gb::Ref<gb::GameObject> loading_bar;
    gb::Ref<gb::UiImage> fill_image;
    gb::Ref<gb::GameObject> close_door, open_door;
    bool loading_bar_isActive = false;
    int btn_click_count = 0;
    gb::Ref<gb::GameObject> baked_cake;  // the tray, draggable at the end
    gb::Ref<gb::GameObject> next;
    gb::Ref<gb::GameObject> red_image;
    gb::Ref<gb::ParticleEmitter> win;
    gb::Ref<gb::SoundSource> off_oven_sound, win_sound, ovenSound, win_sound1;

    static void describe(gb::Describe<cupcake_OvenBtn_MN>& d) {
        using C = cupcake_OvenBtn_MN;
        d.field("oven_btn_sprite", &C::oven_btn_sprite)
            .field("loading_bar", &C::loading_bar)
            .field("fill_image", &C::fill_image)
            .field("close_door", &C::close_door)
            .field("open_door", &C::open_door)
            .field("baked_cake", &C::baked_cake)
            .field("next", &C::next)
            .field("red_image", &C::red_image)
            .field("win", &C::win)
            .field("off_oven_sound", &C::off_oven_sound)
            .field("win_sound", &C::win_sound)
            .field("ovenSound", &C::ovenSound)
            .field("win_sound1", &C::win_sound1)
            .method("ON_off", &C::ON_off)
            .method("Time_chacking", &C::Time_chacking);
    }

    void ON_off();
    void Time_chacking();

private:
    gb::Task bake();
    void show_switch(int picture);
};
