/*
 * Ends the rolling step: the next button stays hidden until Next runs, which stops the dough's
 * wave and the roller, plays the cheer and reveals the button that leads to cutting.
 */
#include "kitchen/finish/cookies_next_scene_MN.h"

#include "audio_fx/SoundManager.h"
#include "core/scene_names.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/sound.h"
#include "menus/menu_click.h"
#include "platform/engine/mask.h"
#include "platform/engine/world.h"

void cookies_next_scene_MN::on_start() {
    kitchen::set_shown(next, false);
}

void cookies_next_scene_MN::Next() {
    // The flag lets the cheer run once, even if the animation's end event fires again.
    if (done_) return;
    done_ = true;
    kitchen::set_shown(next, true);
    kitchen::play_particles(level_complete_particle);
    if (gb::GameObject* a = anim.get())
        if (auto* d = a->get<gb::Distortion>()) d->wave.on = false;
    if (gb::GameObject* r = roller.get()) {
        // Touch, tweens and sound are stopped separately, so the pin neither answers the finger
        // nor finishes a movement already begun.
        kitchen::set_touchable(*r, false);
        kitchen::stop_tweens(*r);
        kitchen::stop_sound(roller);
    }
    kitchen::play_sound(level_complete_sound);
    if (auto* own = game_object().get<gb::SoundSource>()) own->play();
    if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
}

void cookies_next_scene_MN::next_func() {
    menu_click(world());
    world().scenes().load(scene::cookies_shaping);
}
