/*
 * Turns hover frames into cream while the spatula flag is on, until the count covers the cookie.
 * covered() is asked twice a frame: before the count, to stop late stamps, and after the stamp, to
 * finish. Both flags are class-wide and outlive the scene, so on_start clears them.
 */
#include "kitchen/finish/cookies_MaskDetect_MN.h"

#include "audio_fx/SoundManager.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_steps.h"
#include "platform/engine/mask.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void cookies_MaskDetect_MN::on_start() {
    finish::set_active(grid, true);
    finish::set_active(Next_btn, false);
    parti_run = false;
    gerated_count = 0;
    check_is_knif = false;
}

void cookies_MaskDetect_MN::on_pointer_hovering(const gb::PointerEvent& event) {
    // Covered: the layer shows whole and the spatula is gone, so there is
    // nothing left to stamp.
    if (!check_is_knif || covered()) return;
    ++gerated_count;
    if (gb::GameObject* s = drag_tool_sound.get())
        if (auto* src = s->get<gb::SoundSource>(); src && !src->is_playing()) src->play();
    finish::set_active(grid, false);
    stamp(event.world);
    // The 80th frame is still stamped and then completes; the 81st returns at the top.
    if (covered()) complete();
}

void cookies_MaskDetect_MN::stamp(gb::Vec3 at) {
    gb::GameObject* original = prefa.get();
    if (!original) return;
    gb::GameObject& copy = world().instantiate(*original, ParentObj.get());
    copy.set_scale(kStampScale);
    copy.set_world_position({at.x, at.y, kStampZ});
    // Only the newest stamp is remembered; earlier ones stay in the scene under ParentObj.
    mask = copy.ref();
}

void cookies_MaskDetect_MN::complete() {
    finish::set_active(Next_btn, true);
    finish::set_active(tool, false);
    finish::set_active(cup, false);
    // Cleared here because the spatula is switched off while it may still be held.
    check_is_knif = false;
    kitchen::stop_sound(drag_tool_sound);
    if (gb::Sprite* c = cream.get()) gb::set_always_visible(*c, true);
    if (parti_run) return;
    parti_run = true;
    kitchen::play_particles(level_complete_particle);
    kitchen::play_sound(win_sound);
    kitchen::play_sound(win_sound1);
    if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
}
