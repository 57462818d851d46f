#include "audio_fx/SoundHalper.h"

#include "core/named_objects.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

SoundHalper* SoundHalper::in(const gb::World& world) {
    return world.find_script<SoundHalper>();
}

gb::SoundSource* SoundHalper::source_of(std::string_view obj) const {
    return named_component<gb::SoundSource>(world(), obj);
}

void SoundHalper::PlaySound(std::string_view obj) {
    if (auto* s = source_of(obj); s && !s->is_playing()) s->play();
}

void SoundHalper::PlaySoundOnce(std::string_view obj) {
    if (auto* s = source_of(obj)) s->play_once();
}

void SoundHalper::StopSound(std::string_view obj) {
    if (auto* s = source_of(obj)) s->stop();
}
