/*
 * Carries out the follow-up steps of the two eggs, reaching the next prop or the egg box through
 * the controller. Without a controller those parts are skipped.
 */
#include "kitchen/prep/cupcake_eggs.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"

void cupcake_egg1_script_MN::ACTIVATING_SECOND_EGG() {
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* egg = c->EGG2.get()) kitchen::make_available(*egg);
}

void cupcake_egg2_script_MN::landed() {
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* box = c->eggs_holder.get()) box->set_world_position(kBoxOutOfView);
}

void cupcake_egg2_script_MN::Activating_egg() {
    // The animation goes off first, so it cannot overwrite the position set next.
    kitchen::enable_animation(thisGameObject, false);
    game_object().set_position(kBesideFirstEgg);
}

// The sound belongs to the egg and plays even if there is no jar to offer.
void cupcake_egg2_script_MN::Activating_suger() {
    kitchen::play_sound(thisGameObject);
    if (cupcake_mixing_controler* c = controller())
        if (gb::GameObject* jar = c->suger.get()) kitchen::make_available(*jar);
}
