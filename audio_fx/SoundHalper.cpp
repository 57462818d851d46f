/*
 * Looks a sound object up by name at each call, then plays, overlaps or stops its source. The
 * static play goes through the scene's first helper to PlaySound, and source_of does the lookup
 * for all three sound calls, which do nothing when it returns null.
 */
#include "audio_fx/SoundHalper.h"

#include <string>

#include "audio_fx/sound_setting.h"
#include "core/named_objects.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

SoundHalper* SoundHalper::in(const gb::World& world) {
    return world.find_script<SoundHalper>();
}

void SoundHalper::play(const gb::World& world, std::string_view obj) {
    if (SoundHalper* h = in(world)) h->PlaySound(obj);
}

void SoundHalper::on_created() {
    sound_setting::apply_stored(world());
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

void SoundHalper::PlayBabyLaugh() {
    // The + 1 lets "laugh20" come up, as range leaves out its upper bound.
    PlaySound("laugh" + std::to_string(world().random().range(1, kLaughs + 1)));
}

void SoundHalper::ClosePopUpWatchVideo() {
    gb::GameObject* popup = _WatchVideoPopUp.get();
    if (!popup) return;
    popup->set_active(false);
    const auto& kids = popup->children();
    // The button is found by position, so reordering the pop-up's children changes what is hit;
    // with too few, the pop-up is only hidden.
    if (kids.size() < 2) return;
    const auto& grandkids = kids[1]->children();
    if (grandkids.size() < 3) return;
    if (auto* button = grandkids[2]->get<gb::Button>()) world().destroy(*button);
}
