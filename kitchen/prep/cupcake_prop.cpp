/*
 * Takes an egg from its drop on the bowl to the tap that cracks it, and switches on or removes the
 * cupcake tilt component of a prop. The overlap accepts the drop, removes the bowl's body and
 * starts land(), which sets active_egg after its wait. The next press on the egg clears that flag,
 * gives the bowl a body again and calls cracked().
 */
#include "kitchen/prep/cupcake_prop.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/mobile_controler_Cupcake_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace kitchen {

void remove_cupcake_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<mobile_controler_Cupcake_MN>()) prop.remove_component(*t);
}

void enable_cupcake_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<mobile_controler_Cupcake_MN>()) t->set_enabled(true);
}

void CupcakeEgg::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (!own()) return;
    show_hand(true);
    if (!active_egg) return;
    active_egg = false;  // an egg cracks once
    play_named_sound(world(), kCrackSound);
    play_state(game_object(), kCrackState);
    if (gb::GameObject* b = bowl.get()) add_kinematic_body(*b);
    show_hand(false);
    cracked();
}

void CupcakeEgg::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void CupcakeEgg::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    // One drop sets step_taken_, so the body the bowl gets back at the crack cannot start a second
    // landing.
    if (!take_drop_on_bowl(other)) return;
    gb::GameObject& egg = game_object();
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* milk = c->Milk.get()) remove_cupcake_tilt(*milk);
    stop_tweens(egg);
    if (gb::GameObject* b = bowl.get()) {
        remove_body(*b);
        egg.set_parent(b);
    }
    start_sequence(land());
}

gb::Task CupcakeEgg::land() {
    co_await gb::wait(kLandSeconds);
    gb::GameObject& egg = game_object();
    enable_animation(thisGameObject);
    // The egg became the bowl's child at the drop, so this position counts from the bowl.
    egg.set_position(kOnTheRim);
    landed();
    remove_drag_script(egg);
    set_touchable(egg, true);
    // Set after the wait, so a press during the landing cannot crack the egg.
    active_egg = true;
    show_hand(true);
}

}  // namespace kitchen
