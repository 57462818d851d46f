/*
 * Takes the cupcake bowl from being dragged to being mixed. The drag script on the bowl is the
 * sign that it may go to the mixer: the push hint and the overlap both depend on it. Once the
 * overlap is accepted, mixing_ stays set and mix() plays the rest as one timed sequence.
 */
#include "kitchen/prep/cupcake_griding_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/animation.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"

void cupcake_griding_MN::show_push_hint(bool shown) const {
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* h = c->hand2.get()) kitchen::show_picture(*h, shown);
}

void cupcake_griding_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_push_hint(false);
}

void cupcake_griding_MN::on_pointer_released(const gb::PointerEvent&) {
    // The push hint comes back only while the bowl is still to be carried to
    // the mixer, not before the powder is in nor once it mixes.
    if (!mixing_ && kitchen::has_drag_script(game_object())) show_push_hint(true);
}

void cupcake_griding_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    const gb::GameObject* mixer = otherGameObect.get();
    if (mixing_ || !mixer || other.name() != mixer->name() || !own()) return;
    // The controller adds the drag script in After_Fruite, so a touch before that step is ignored.
    if (!kitchen::has_drag_script(game_object())) return;  // the bowl is carried, not pushed in
    // Set before the sequence starts, so a second overlap during its waits cannot start another.
    mixing_ = true;
    settle_in_mixer(second_object, kBowlScale);
    start_sequence(mix());
}

// Counted from the overlap, the bowl is placed at 0.2 s, the mixer comes down at 1.7 s and the
// mixed batter shows at 2.7 s.
gb::Task cupcake_griding_MN::mix() {
    co_await gb::wait(0.2);
    kitchen::enable_animation(layer);
    game_object().set_position(kBowlInMixer);
    co_await gb::wait(1.5);

    if (gb::GameObject* mixer = otherGameObect.get()) {
        // The mixer keeps its own z, as kMixerDown supplies only x and y; neither tween is
        // awaited, so the move and the scaling run together.
        gb::tween::move_local(*mixer, {kMixerDown.x, kMixerDown.y, mixer->position().z}, 0.2).ease(gb::Ease::Linear);
        gb::tween::scale(*mixer, gb::Vec2{kMixerScale, kMixerScale}, 0.2);
    }
    kitchen::set_shown(egg, false);
    kitchen::set_shown(egg1, false);
    if (auto* own_sound = game_object().get<gb::SoundSource>()) own_sound->play();
    kitchen::play_state(game_object(), kBatterState);
    kitchen::enable_animation(roller);
    co_await gb::wait(1.0);

    if (auto* own_sound = game_object().get<gb::SoundSource>()) own_sound->stop();
    show_mixed();
    kitchen::play_sound(win_sound);
    kitchen::set_shown(layer, false);
}
