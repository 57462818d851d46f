/*
 * Takes the sugar bag from drag to pour. An accepted drop on the bowl takes control away from the
 * finger, moves and tips the bag, and starts pour(), which fills the bowl, empties the bag and
 * calls in the egg.
 */
#include "kitchen/prep/cookies_brown_suger_script_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/tween.h"

void cookies_brown_suger_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

void cookies_brown_suger_script_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void cookies_brown_suger_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    show_hand(false);
    gb::GameObject& prop = game_object();
    gb::tween::move_local(prop, kPour, 1.0);
    kitchen::set_touchable(prop, false);
    kitchen::remove_drag_script(prop);
    gb::tween::rotate_local(prop, kPourAngle, 0.5);
    start_sequence(pour());
}

gb::Task cookies_brown_suger_script_MN::pour() {
    // Waits out the 0.5 s tipping; the bag is still gliding to kPour for another 0.5 s when the
    // sugar starts.
    co_await gb::wait(0.5);
    cookies_Mixing_controler_MN* c = controller();
    kitchen::play_particles(suger_particles);
    if (c) {
        kitchen::play_sound(c->suger_in_bowl);
        // The 3 s growth matches the two waits below (2 s and 1 s), so the heap is full just as
        // the bag leaves.
        if (gb::GameObject* s = c->suger_in_bowl.get()) gb::tween::scale(*s, gb::Vec2{1, 1}, 3.0);
    }
    if (gb::GameObject* b = brown_suger.get()) gb::tween::scale(*b, gb::Vec2{0.1f, 0.1f}, 2.0);
    co_await gb::wait(2.0);

    kitchen::stop_particles(suger_particles);
    // Fetched again because the controller may have gone during the wait.
    if ((c = controller())) kitchen::stop_sound(c->suger_in_bowl);
    co_await gb::wait(1.0);

    gb::tween::move_local(game_object(), cookies_Mixing_controler_MN::kOutOfView, 1.0);
    if (gb::GameObject* e = egg.get()) gb::tween::move_local(*e, cookies_Mixing_controler_MN::kStage, 1.0);
    kitchen::play_sound(egg);
}
