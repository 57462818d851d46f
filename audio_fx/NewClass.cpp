/*
 * Plays one random sound at start; the mover made in on_created is kept for endscene, which passes
 * it to scene_end.
 */
#include "audio_fx/NewClass.h"

#include <string>

#include "audio_fx/scene_end.h"
#include "core/named_objects.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void NewClass::on_created() {
    moveobj = scene_end::make_mover(*this);
}

void NewClass::on_start() {
    // range stops short of its upper bound, so 1 to 15 yields 1 to 14.
    const std::string name = "random" + std::to_string(world().random().range(1, kRandomSounds + 1));
    if (auto* s = named_component<gb::SoundSource>(world(), name)) s->play();
}

void NewClass::endscene() {
    scene_end::play(world(), moveobj.get(), *this);
}

void NewClass::nexteffect() {
    scene_end::next_effect(world());
}
