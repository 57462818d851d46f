/*
 * Turns the spoon's drop on the bowl into the flour pour: the spoon loses touch and drag, moves
 * beside the bowl and tips, and the controller is asked to pour.
 */
#include "kitchen/prep/flour_working_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/tween.h"

void flour_working_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

void flour_working_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void flour_working_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    if (gb::GameObject* jar = suger.get()) kitchen::remove_tilt(*jar);
    show_hand(false);
    gb::GameObject& spoon = game_object();
    gb::tween::move_local(spoon, kBesideBowl, 0.2);
    kitchen::set_touchable(spoon, false);
    kitchen::remove_drag_script(spoon);
    gb::tween::rotate_local(spoon, kTipAngle, 1.0);
    // Nothing waits for the tweens, so Adding_flour starts while the spoon is still moving and
    // turning.
    if (cake_Controler_MN* c = controller()) c->start_sequence("Adding_flour");
}
