/*
 * Switches the oven door by swapping its open and closed objects, and moves the hint hands and the
 * next usable part along in the same call.
 */
#include "kitchen/finish/door_moves.h"

#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"

namespace door {

void open_for_tin(const DoorParts& p) {
    finish::show_hint(p.hand1, false);
    finish::show_hint(p.hand3, true);
    finish::set_active(p.close_door, false);
    finish::set_active(p.open_door, true);
    finish::set_touchable(p.cup, true);
    finish::set_active(p.CupPositon, true);
}

void close_over_tin(const DoorParts& p) {
    finish::set_active(p.close_door, true);
    finish::set_active(p.open_door, false);
    finish::show_hint(p.hand2, false);
    finish::set_interactable(p.ovenBtn, true);
    // The next hint belongs to the tin, so it is skipped when there is none.
    if (cup_MN* tin = cup_MN::_inst.get()) finish::show_hint(tin->hand4, true);
}

}  // namespace door
