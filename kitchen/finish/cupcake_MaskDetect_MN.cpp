/*
 * Turns hover events into cream: while check_is_knif is on, each event adds one to the count and
 * one mask copy, until complete() ends the step through finish_cream.
 */
#include "kitchen/finish/cupcake_MaskDetect_MN.h"

#include "kitchen/finish/cupcake_creaming_controler.h"
#include "kitchen/finish/finish_moves.h"
#include "platform/engine/mask.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cupcake_MaskDetect_MN::on_start() {
    finish::set_active(Next_btn, false);
    paticle_cheak = false;
    gerated_count = 0;
    // The flag is static and outlives the scene, so a true left from an earlier visit has to be
    // cleared here.
    check_is_knif = false;
}

void cupcake_MaskDetect_MN::on_pointer_hovering(const gb::PointerEvent& event) {
    if (!check_is_knif || complete()) return;
    // Counted before the check below: at 149 the guard still lets the event in, the count becomes
    // 150, the last stamp is made and finish_cream runs. The next event stops at the guard.
    ++gerated_count;
    stamp(event.world);
    finish::set_active(grid, false);  // once piping has begun the colour stays
    if (complete()) finish_cream();
}

void cupcake_MaskDetect_MN::stamp(gb::Vec3 at) {
    if (gb::GameObject* original = prefa.get()) {
        gb::GameObject& copy = world().instantiate(*original, ParentObj.get());
        copy.set_scale(kStampScale);
        copy.set_world_position({at.x, at.y, kStampZ});
        mask = copy.ref();
    }
    // Stamps follow each other quickly, so the sound starts again only once it has run out.
    if (gb::SoundSource* s = drag_sound.get(); s && !s->is_playing()) s->play();
}

void cupcake_MaskDetect_MN::finish_cream() {
    if (cupcake_creaming_controler* c = cupcake_creaming_controler::inst.get()) {
        finish::set_active(c->tube, false);
        if (gb::GameObject* cream = c->creem.get())
            if (auto* sprite = cream->get<gb::Sprite>()) gb::set_always_visible(*sprite, true);
    }
    finish::set_active(Next_btn, true);
    if (paticle_cheak) return;
    paticle_cheak = true;
    finish::play(level_complete_particle);
    finish::play(win_sound);
}
