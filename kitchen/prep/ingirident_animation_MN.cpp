/*
 * Runs the mixing once the bowl touches the mixer. The overlap settles the bowl in its holder and
 * starts mix(), a timed sequence that enlarges the mixer, colours the batter, and ends with the
 * next button. The colour comes from flavour_index(), which reads the fruit or the cake choice by
 * game mode, and batter_state(), which turns that index into an animation name.
 */
#include "kitchen/prep/ingirident_animation_MN.h"

#include <iterator>

#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"

const char* ingirident_animation_MN::batter_state(int flavour) {
    // Index 3 gives "orange"; 5 or -1 gives nullptr, and mix() then skips the batter animation and
    // goes on with the rest.
    if (flavour < 0 || static_cast<size_t>(flavour) >= std::size(kBatterStates)) return nullptr;
    return kBatterStates[flavour];
}

int ingirident_animation_MN::flavour_index() {
    return mainMenuScript::Mode == mainMenuScript::kMenuMode ? FuriteSelection::Furite_no
                                                             : cake_selection_script::cake_value;
}

void ingirident_animation_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(false);
}

void ingirident_animation_MN::on_pointer_released(const gb::PointerEvent&) {
    if (hand_cheak) show_hand(true);
}

void ingirident_animation_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    const gb::GameObject* mixer = otherGameObect.get();
    // mixing_ keeps further contacts from starting a second sequence. The mixer is matched by
    // name, so another object of the same name would count as well.
    if (mixing_ || !mixer || other.name() != mixer->name() || !own()) return;
    mixing_ = true;
    settle_in_mixer(second_object, kBowlScale);
    start_sequence(mix());
}

gb::Task ingirident_animation_MN::mix() {
    co_await gb::wait(0.2);
    kitchen::enable_animation(layer);
    game_object().set_position(kBowlInMixer);
    co_await gb::wait(1.0);

    if (gb::GameObject* mixer = otherGameObect.get()) {
        // x and y go to 0 while the mixer's current z is passed back in, so its depth does not
        // change.
        gb::tween::move_local(*mixer, {0, 0, mixer->position().z}, 0.2).ease(gb::Ease::Linear);
        gb::tween::scale(*mixer, gb::Vec2{kMixerScale, kMixerScale}, 0.2);
    }
    kitchen::set_shown(egg, false);
    if (auto* own_sound = game_object().get<gb::SoundSource>()) own_sound->play();
    co_await gb::wait(0.5);

    if (const char* state = batter_state(flavour_index())) {
        if (auto* anim = game_object().get<gb::Animation>()) {
            anim->set_enabled(true);
            anim->play(state, true);
        }
    }
    kitchen::enable_animation(roller);
    co_await gb::wait(1.0);

    kitchen::set_shown(layer, false);
    // Comes 1.5 seconds after play(), across the waits of 0.5 and 1.0, so changing either wait
    // changes how long the sound may run.
    if (auto* own_sound = game_object().get<gb::SoundSource>()) own_sound->stop();
    show_mixed();
    kitchen::play_sound(Level_complete_sound);
}
