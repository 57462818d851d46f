/*
 * Fills in the steps that the shared oven switch leaves to each oven. The tin is found through
 * cup_MN's class-wide instance; without one, the hint and the baked picture are skipped.
 */
#include "kitchen/finish/OvenBtn_MN.h"

#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_selection_script.h"

void OvenBtn_MN::show_switch_hint(bool shown) {
    if (cup_MN* tin = cup_MN::_inst.get()) finish::show_hint(tin->hand4, shown);
}

void OvenBtn_MN::show_baked() {
    cup_MN* tin = cup_MN::_inst.get();
    if (!tin) return;
    finish::set_picture(tin->cup_cake, finish::pick(tin->baked_cake, cake_selection_script::cake_value));
    if (gb::GameObject* cake = tin->cup_cake.get()) {
        // Set outright, not added, so a second call changes nothing.
        cake->set_scale(kBakedScale);
        cake->set_position(kBakedPlace);
    }
}

void OvenBtn_MN::let_drag_out(gb::GameObject& baked) {
    finish::add_drag(baked);
}
