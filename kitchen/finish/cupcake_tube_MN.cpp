/*
 * Turns holding the tube into piping: press and release both go through set_piping, which keeps
 * the shared flag and the tube's touch area opposite to each other.
 */
#include "kitchen/finish/cupcake_tube_MN.h"

#include "core/scene_names.h"
#include "kitchen/finish/cupcake_MaskDetect_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void cupcake_tube_MN::set_piping(bool on) {
    cupcake_MaskDetect_MN::check_is_knif = on;
    // Held, the tube lets the pointer through to the cupcake beneath it.
    kitchen::set_touchable(game_object(), !on);
}

void cupcake_tube_MN::on_pointer_pressed(const gb::PointerEvent&) {
    finish::play(pick_sound);
    set_piping(true);
}

void cupcake_tube_MN::on_pointer_released(const gb::PointerEvent&) {
    set_piping(false);
}

// Hiding the tube in mid-hold ends the piping too. The flag is class-wide and would otherwise stay
// on without a tube in hand.
void cupcake_tube_MN::on_hidden() {
    if (cupcake_MaskDetect_MN::check_is_knif) set_piping(false);
}

void cupcake_tube_MN::Next_func() {
    menu_click(world());
    world().scenes().load(scene::cupcake_decoration);
}
