#include "kitchen/finish/door_moves.h"

#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"

namespace door {

namespace {

void hint(const gb::Ref<gb::GameObject>& hand, bool shown) {
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, shown);
}

}  // namespace

void open_for_tin(const DoorParts& p) {
    hint(p.hand1, false);
    hint(p.hand3, true);
    finish::set_active(p.close_door, false);
    finish::set_active(p.open_door, true);
    finish::set_touchable(p.cup, true);
    finish::set_active(p.CupPositon, true);
}

void close_over_tin(const DoorParts& p) {
    finish::set_active(p.close_door, true);
    finish::set_active(p.open_door, false);
    hint(p.hand2, false);
    finish::set_interactable(p.ovenBtn, true);
    if (cup_MN* tin = cup_MN::_inst.get()) hint(tin->hand4, true);
}

}  // namespace door
