/*
 * Keeps the piping tube hidden until a cream is chosen, then stores the index in the static
 * cupCake_value and gives the cream and the tube their matching pictures. Each call replaces the
 * choice before it.
 */
#include "kitchen/prep/cup_cake_selection_MN.h"

#include "kitchen/prep/recipe_choice.h"

using kitchen::set_choice_picture;

void cup_cake_selection_MN::on_start() {
    if (gb::UiImage* t = tube.get()) t->game_object().set_active(false);
}

void cup_cake_selection_MN::cupCake_Selection_Func(int i) {
    cupCake_value = i;
    if (gb::UiImage* t = tube.get()) t->game_object().set_active(true);
    if (gb::ParticleEmitter* burst = hit.get()) burst->play();
    set_choice_picture(creem, creem_sprites, i);
    set_choice_picture(tube, tube_sprites, i);
}
