/*
 * Handles the egg in two phases split by hand_cheak. Before the drop a press only shows the hand;
 * an accepted drop sets the flag, and after land() has made the egg touchable again, the next
 * press cracks it. crack() then shows the egg in the bowl and brings on the roller.
 */
#include "kitchen/prep/cookies_egg_script_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/tween.h"

void cookies_egg_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (!own()) return;
    show_hand(true);
    if (hand_cheak && !cracked_) start_sequence(crack());
}

void cookies_egg_script_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

gb::Task cookies_egg_script_MN::crack() {
    // Set before the first wait, so another press cannot start a second crack.
    cracked_ = true;
    gb::GameObject& prop = game_object();
    kitchen::set_touchable(prop, false);
    kitchen::play_state(prop, kCrackState);
    co_await gb::wait(1.0);

    show_hand(false);
    if (gb::GameObject* e = egg_in_bowl.get()) kitchen::show_picture(*e, true);
    kitchen::play_sound(egg_in_bowl);
    if (gb::GameObject* r = roller.get()) gb::tween::move_local(*r, cookies_Mixing_controler_MN::kStage, 1.0);
    if (gb::GameObject* o = otherGameObject.get()) kitchen::add_kinematic_body(*o);
}

void cookies_egg_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    gb::GameObject& prop = game_object();
    prop.set_parent(&other);
    // Stays untouchable until land() ends 1.2 s later, so the landing cannot be cut short by a
    // crack.
    kitchen::set_touchable(prop, false);
    kitchen::remove_drag_script(prop);
    kitchen::play_state(prop, kLandState);
    if (cookies_Mixing_controler_MN* c = controller()) kitchen::play_sound(c->bowl);
    show_hand(true);
    hand_cheak = true;
    start_sequence(land());
}

gb::Task cookies_egg_script_MN::land() {
    co_await gb::wait(1.2);
    gb::GameObject& prop = game_object();
    kitchen::set_touchable(prop, true);
    if (cookies_Mixing_controler_MN* c = controller())
        if (gb::GameObject* b = c->bowl.get()) kitchen::remove_body(*b);
}
