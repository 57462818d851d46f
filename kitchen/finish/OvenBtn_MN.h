#pragma once
// The cake oven's switch. First press (btn_click_count 0): the oven heats,
// its timer bar shows and a fill effect in the scene fills it. When the bar
// is full the cake is baked and btn_click_count becomes 1. Second press: the
// oven stops for good, the door opens, the baked cake can be taken out and
// next shows.
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class OvenBtn_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kBakedScale{1.04f, 1.1f, 1};
    static constexpr gb::Vec3 kBakedPlace{0, 53, 0};

    std::vector<gb::AssetName> oven_btn_sprite;  // [0] off, [1] on
    gb::Ref<gb::GameObject> loading_bar;         // the timer bar
    gb::Ref<gb::UiImage> fill_image;             // its fill
    gb::Ref<gb::GameObject> close_door, open_door;
    bool loading_bar_isActive = false;   // baking
    int btn_click_count = 0;             // 0 before the bake is done, 1 after
    gb::Ref<gb::GameObject> baked_cake;  // draggable at the end
    gb::Ref<gb::GameObject> next;
    gb::Ref<gb::GameObject> red_image;  // the oven's glow while it heats
    gb::Ref<gb::ParticleEmitter> win;
    gb::Ref<gb::SoundSource> offTheOven_sond, win_sound, oven_sound, win_sound1;

    static void describe(gb::Describe<OvenBtn_MN>& d) {
        d.field("oven_btn_sprite", &OvenBtn_MN::oven_btn_sprite)
            .field("loading_bar", &OvenBtn_MN::loading_bar)
            .field("fill_image", &OvenBtn_MN::fill_image)
            .field("close_door", &OvenBtn_MN::close_door)
            .field("open_door", &OvenBtn_MN::open_door)
            .field("baked_cake", &OvenBtn_MN::baked_cake)
            .field("next", &OvenBtn_MN::next)
            .field("red_image", &OvenBtn_MN::red_image)
            .field("win", &OvenBtn_MN::win)
            .field("offTheOven_sond", &OvenBtn_MN::offTheOven_sond)
            .field("win_sound", &OvenBtn_MN::win_sound)
            .field("oven_sound", &OvenBtn_MN::oven_sound)
            .field("win_sound1", &OvenBtn_MN::win_sound1)
            .method("ON_off", &OvenBtn_MN::ON_off)
            .method("Time_chacking", &OvenBtn_MN::Time_chacking);
    }

    // The switch's button.
    void ON_off();
    // The end-of-bake check, every frame while baking.
    void Time_chacking();

    // A bar filled step by step in floats may stop a hair short of 1; it is full.
    static constexpr float kFull = 1.0f - 1e-4f;

private:
    // Checks the bar once a frame after the frame's fill effects have run.
    gb::Task bake();
    gb::Button* button() const;
    void show_switch(int picture);
};
