/*
 * Picks the source afresh at each press, so a change to `sound` counts from the next one; without
 * a source the press is silent.
 */
#include "audio_fx/TapSound.h"

#include "core/named_objects.h"
#include "platform/engine/object.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void TapSound::on_pointer_pressed(const gb::PointerEvent&) {
    gb::SoundSource* s = sound.empty() ? game_object().get<gb::SoundSource>()
                                       : named_component<gb::SoundSource>(world(), sound);
    if (s && !s->is_playing()) s->play();
}
