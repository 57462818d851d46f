/*
 * Runs the cake tin up to the moment it sits in the oven: on_start paints the chosen flavour,
 * press and release toggle the hand3 hint, and the first overlap with CupPosition locks the tin in
 * place. That snap sets in_oven_, which keeps a later release from showing the hint again, and
 * makes the open door touchable for the next step.
 */
#include "kitchen/finish/cup_MN.h"

#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/step_grammar.h"

void cup_MN::on_start() {
    _inst = gb::Ref<cup_MN>(std::static_pointer_cast<cup_MN>(shared_from_this()));
    // The flavour the child picked, in every mode.
    finish::set_picture(cup_cake, finish::pick(cake, cake_selection_script::cake_value));
}

void cup_MN::on_pointer_pressed(const gb::PointerEvent&) {
    if (!kitchen::is_own_prop(*this, thisGameObject)) return;
    finish::show_hint(hand3, false);
    finish::play(pick_sound);
}

void cup_MN::on_pointer_released(const gb::PointerEvent&) {
    if (kitchen::is_own_prop(*this, thisGameObject) && !in_oven_) finish::show_hint(hand3, true);
}

void cup_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    gb::GameObject* place = CupPosition.get();
    if (in_oven_ || !place || other.name() != place->name()) return;
    in_oven_ = true;
    gb::GameObject& tin = game_object();
    finish::show_hint(hand3, false);
    // The overlap can come while the tin is still being dragged, so the drag goes before the tin
    // is placed; otherwise it could pull the tin off again.
    finish::remove_drag(tin);
    kitchen::set_touchable(tin, false);
    tin.set_scale(kScaleInOven);
    tin.set_parent(place, false);
    tin.set_position(place->position());
    finish::show_hint(hand2, true);
    finish::set_touchable(open_door, true);
    finish::play(close_the_door_sound);
}
