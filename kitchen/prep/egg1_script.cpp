/*
 * Handles the egg of the cake screen in three stages. The drop moves it under the bowl and starts
 * the timed landing, the landing sets active_egg, and the next tap cracks the egg and schedules
 * the sugar jar. Until the landing ends a press only clicks and shows the hand.
 */
#include "kitchen/prep/egg1_script.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/world.h"

void egg1_script::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (!own()) return;
    show_hand(true);
    if (!active_egg) return;
    // The egg cracks once; later taps on the shell do nothing.
    active_egg = false;
    kitchen::play_named_sound(world(), kCrackSound);
    kitchen::play_state(game_object(), kCrackState);
    if (gb::GameObject* b = bowl.get()) kitchen::add_kinematic_body(*b);
    show_hand(false);
    // Called by name after the delay, so the string has to match the method name given in
    // describe().
    invoke("Activating_suger", kSugarDelay);
}

void egg1_script::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void egg1_script::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    gb::GameObject& egg = game_object();
    if (cake_Controler_MN* c = controller())
        if (gb::GameObject* milk = c->Milk.get()) kitchen::remove_tilt(*milk);
    kitchen::stop_tweens(egg);
    if (gb::GameObject* b = bowl.get()) {
        kitchen::remove_body(*b);
        egg.set_parent(b);
    }
    start_sequence(land());
}

gb::Task egg1_script::land() {
    co_await gb::wait(kLandSeconds);
    gb::GameObject& egg = game_object();
    kitchen::enable_animation(thisGameObject);
    // The drop has already made the egg a child of the bowl, so the rim position counts from the
    // bowl, while the box below is placed in world space.
    egg.set_position(kOnTheRim);
    if (cake_Controler_MN* c = controller())
        if (gb::GameObject* box = c->eggs_holder.get()) box->set_world_position(kBoxOutOfView);
    // With the drag script gone, the touch enabled next taps the egg and does not drag it.
    kitchen::remove_drag_script(egg);
    kitchen::set_touchable(egg, true);
    active_egg = true;
    show_hand(true);
}

void egg1_script::Activating_suger() {
    kitchen::play_sound(thisGameObject);
    if (cake_Controler_MN* c = controller())
        if (gb::GameObject* jar = c->suger.get()) kitchen::make_available(*jar);
}
