/*
 * Takes the butter from drag to bowl. An accepted drop ends dragging, attaches the butter to the
 * bowl and lets its animation play; slide_in() then swaps it for the picture in the bowl and
 * brings on the sugar bag.
 */
#include "kitchen/prep/cookies_butter_script_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/animation.h"
#include "platform/engine/tween.h"

void cookies_butter_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

void cookies_butter_script_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void cookies_butter_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    show_hand(false);
    gb::GameObject& prop = game_object();
    kitchen::set_touchable(prop, false);
    kitchen::remove_drag_script(prop);
    if (cookies_Mixing_controler_MN* c = controller())
        if (gb::GameObject* b = c->bowl.get()) prop.set_parent(b);
    kitchen::enable_animation(thisGameObject);
    start_sequence(slide_in());
}

gb::Task cookies_butter_script_MN::slide_in() {
    // The wait gives the animation 1.2 s before it is switched off and the butter is moved away.
    co_await gb::wait(1.2);
    kitchen::enable_animation(thisGameObject, false);
    if (cookies_Mixing_controler_MN* c = controller()) {
        kitchen::play_sound(c->butter_in_bowl);
        if (gb::GameObject* b = c->butter_in_bowl.get()) kitchen::show_picture(*b, true);
    }
    gb::tween::move_local(game_object(), cookies_Mixing_controler_MN::kOutOfView, 1.0);
    if (gb::GameObject* s = suger.get()) gb::tween::move_local(*s, cookies_Mixing_controler_MN::kSugarStage, 1.0);
    kitchen::play_sound(suger);
}
