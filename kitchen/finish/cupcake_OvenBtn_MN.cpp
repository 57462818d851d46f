/*
 * Fills in the cupcake's own steps of finish::OvenSwitch. The hint and the baked picture go
 * through cupcake_MN::_inst and are skipped when there is no tray.
 */
#include "kitchen/finish/cupcake_OvenBtn_MN.h"

#include "kitchen/finish/cupcake_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "menus/scene_moves.h"

void cupcake_OvenBtn_MN::show_switch_hint(bool shown) {
    if (cupcake_MN* tray = cupcake_MN::_inst.get()) finish::show_hint(tray->hand4, shown);
}

void cupcake_OvenBtn_MN::show_baked() {
    if (cupcake_MN* tray = cupcake_MN::_inst.get()) tray->bake();
}

void cupcake_OvenBtn_MN::let_drag_out(gb::GameObject& baked) {
    // The check keeps a repeated call from adding a second drag script.
    if (!baked.get<cupcake_Drag_MN>()) scene_moves::add_effect<cupcake_Drag_MN>(baked);
}
