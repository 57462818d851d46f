#include "kitchen/prep/cupcake_prop.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/mobile_controler_Cupcake_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace kitchen {

bool CupcakeProp::own() const {
    return is_own_prop(*this, thisGameObject);
}

void CupcakeProp::show_hand(bool shown) {
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* h = c->hand.get()) show_picture(*h, shown);
}

void CupcakeProp::touch_sound() const {
    menu_click(world());
}

bool CupcakeProp::take_drop_on_bowl(const gb::GameObject& other) {
    if (step_taken_ || other.name() != kBowl || !own()) return false;
    step_taken_ = true;
    return true;
}

void remove_cupcake_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<mobile_controler_Cupcake_MN>()) prop.remove_component(*t);
}

void enable_cupcake_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<mobile_controler_Cupcake_MN>()) t->set_enabled(true);
}

void CupcakePourableProp::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    cupcake_mixing_controler* c = controller();
    if (!c) return;
    // Only a parked prop pours; before its drop a tap shows the hint.
    if (!c->touch_cheak || !step_taken()) {
        if (own()) show_hand(true);
        return;
    }
    c->cheak = false;
    c->start_sequence(pour_);
}

void CupcakePourableProp::on_pointer_released(const gb::PointerEvent&) {
    cupcake_mixing_controler* c = controller();
    if (c && !(c->touch_cheak && step_taken()) && own()) show_hand(false);
}

void CupcakePourableProp::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    cupcake_mixing_controler* c = controller();
    if (!c) return;
    if (gb::GameObject* icon = c->rotation_icon.get()) show_picture(*icon, true);
    c->cheak = true;
    show_hand(false);
    gb::GameObject& prop = game_object();
    gb::tween::move_local(prop, park_, kParkSeconds);
    remove_drag_script(prop);
    enable_cupcake_tilt(prop);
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
    egg.set_position(kOnTheRim);
    landed();
    remove_drag_script(egg);
    set_touchable(egg, true);
    active_egg = true;
    show_hand(true);
}

}  // namespace kitchen
