/*
 * Takes the cupcake tray into the oven and later turns its tops baked. A press hides the hand3
 * hint and a release brings it back, until the overlap with CupPosition sets in_oven_, fixes the
 * tray in place and makes the open door touchable. The door and the switch reach the tray through
 * _inst, the switch to call bake().
 */
#include "kitchen/finish/cupcake_MN.h"

#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"

void cupcake_MN::on_start() {
    _inst = gb::Ref<cupcake_MN>(std::static_pointer_cast<cupcake_MN>(shared_from_this()));
}

void cupcake_MN::on_destroyed() {
    // Another tray may have put itself in _inst since, and that one must not be cleared.
    if (_inst.get() == this) _inst.reset();
}

void cupcake_MN::on_pointer_pressed(const gb::PointerEvent&) {
    if (!kitchen::is_own_prop(*this, thisGameObject)) return;
    finish::show_hint(hand3, false);
    finish::play(pick_sound);
}

void cupcake_MN::on_pointer_released(const gb::PointerEvent&) {
    if (kitchen::is_own_prop(*this, thisGameObject) && !in_oven_) finish::show_hint(hand3, true);
}

void cupcake_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    gb::GameObject* place = CupPosition.get();
    if (in_oven_ || !place || other.name() != place->name()) return;
    in_oven_ = true;
    gb::GameObject& tray = game_object();
    finish::show_hint(hand3, false);
    kitchen::remove_drag_script(tray);
    kitchen::set_touchable(tray, false);
    tray.set_parent(place, false);
    tray.set_position(place->position());
    finish::show_hint(hand2, true);
    finish::set_touchable(open_door, true);
    finish::play(off_the_door);
}

void cupcake_MN::bake() {
    for (auto* top : {&cc1, &cc2, &cc3, &cc4}) finish::set_picture(*top, baked_cake.name);
}
