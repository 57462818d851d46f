/*
 * Dresses the cream scene in the design kept in cupcake_cup_selection_script::cup_val. One index
 * picks both the back and the front of the cup, so the two lists must keep the same order. The
 * cream detector reaches the tube and the cream through inst.
 */
#include "kitchen/finish/cupcake_creaming_controler.h"

#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/finish_moves.h"
#include "platform/engine/picture_size.h"
#include "platform/engine/visuals.h"

void cupcake_creaming_controler::on_start() {
    inst = gb::Ref<cupcake_creaming_controler>(
        std::static_pointer_cast<cupcake_creaming_controler>(shared_from_this()));
    const int design = cupcake_cup_selection_script::cup_val;
    finish::set_picture(cup, finish::pick(cup_sprites, design));
    // Kept in a variable because an empty name must also skip the resizing below.
    const std::string front = finish::pick(cup_up_sprites, design);
    finish::set_picture(cup_up, front);
    // The front band is drawn at its picture's own size.
    if (gb::GameObject* up = cup_up.get())
        if (auto* image = up->get<gb::UiImage>(); image && !front.empty()) gb::set_native_size(*image);
}

void cupcake_creaming_controler::on_destroyed() {
    if (inst.get() == this) inst.reset();
}
