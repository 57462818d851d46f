#pragma once
// The oven switch the cake and the cupcake ovens share. First press
// (btn_click_count 0): the oven heats, its timer bar shows and a fill effect
// in the scene fills it. When the bar is full the bake is done and
// btn_click_count becomes 1. Second press: the oven stops for good, the door
// opens, the baked tin or tray can be taken out and next shows. Each oven
// says what "baked" looks like, where its hint hand is and how the baked
// piece is dragged out; its two oven sounds keep their scene names.
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

namespace finish {

class OvenSwitch : public gb::Script {
public:
    // A bar filled step by step in floats may stop a hair short of 1; it is full.
    static constexpr float kFull = 1.0f - 1e-4f;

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
    gb::Ref<gb::SoundSource> win_sound, win_sound1;

    // The shared fields and the two methods, for the oven class C's describe().
    template <class C>
    static void describe_switch(gb::Describe<C>& d);

    // The switch's button.
    void ON_off();
    // The end-of-bake check, every frame while baking.
    void Time_chacking();

protected:
    // The hum while it heats, and the click when it is done.
    virtual const gb::Ref<gb::SoundSource>& heat_sound() const = 0;
    virtual const gb::Ref<gb::SoundSource>& done_sound() const = 0;
    // The hand that points at the switch once the bake is done.
    virtual void show_switch_hint(bool shown) = 0;
    // The tin or the tray shows its baked picture.
    virtual void show_baked() = 0;
    // The baked piece can be dragged out of the open oven.
    virtual void let_drag_out(gb::GameObject& baked) = 0;

private:
    // Checks the bar once a frame after the frame's fill effects have run.
    gb::Task bake();
    gb::Button* button() const;
    void show_switch(int picture);
};

template <class C>
void OvenSwitch::describe_switch(gb::Describe<C>& d) {
    using S = OvenSwitch;
    using Obj = gb::Ref<gb::GameObject>;
    using Sound = gb::Ref<gb::SoundSource>;
    d.field("oven_btn_sprite", static_cast<std::vector<gb::AssetName> C::*>(&S::oven_btn_sprite))
        .field("loading_bar", static_cast<Obj C::*>(&S::loading_bar))
        .field("fill_image", static_cast<gb::Ref<gb::UiImage> C::*>(&S::fill_image))
        .field("close_door", static_cast<Obj C::*>(&S::close_door))
        .field("open_door", static_cast<Obj C::*>(&S::open_door))
        .field("baked_cake", static_cast<Obj C::*>(&S::baked_cake))
        .field("next", static_cast<Obj C::*>(&S::next))
        .field("red_image", static_cast<Obj C::*>(&S::red_image))
        .field("win", static_cast<gb::Ref<gb::ParticleEmitter> C::*>(&S::win))
        .field("win_sound", static_cast<Sound C::*>(&S::win_sound))
        .field("win_sound1", static_cast<Sound C::*>(&S::win_sound1))
        .method("ON_off", static_cast<void (C::*)()>(&S::ON_off))
        .method("Time_chacking", static_cast<void (C::*)()>(&S::Time_chacking));
}

}  // namespace finish
