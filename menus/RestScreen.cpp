/*
 * The screen lowers the music when it starts and puts the old volume back when it is destroyed.
 */
#include "menus/RestScreen.h"

#include "core/ParentalGate.h"
#include "core/PlayTimeKeeper.h"
#include "core/scene_names.h"
#include "platform/engine/scenes.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace {
constexpr const char* kMusic = "BgMusic";
}

void RestScreen::on_start() {
    gb::GameObject* music = world().find(kMusic);
    gb::SoundSource* s = music ? music->get<gb::SoundSource>() : nullptr;
    if (!s) return;
    music_volume_ = s->volume();
    // A source at 0.5 plays at 0.2 here.
    s->set_volume(music_volume_ * kQuietMusic);
}

void RestScreen::on_destroyed() {
    // Still -1 when no source was found at the start, so there is nothing to restore.
    if (music_volume_ < 0) return;
    gb::GameObject* music = world().find(kMusic);
    if (gb::SoundSource* s = music ? music->get<gb::SoundSource>() : nullptr) s->set_volume(music_volume_);
}

void RestScreen::GrownUp() {
    const gb::GameObject* t = gate.get();
    if (!t) return;
    gb::World& w = world();
    ParentalGate::open(w, *t, "rest_screen", [&w] {
        // Granted before the load, so the main menu already starts with the new play-time.
        PlayTimeKeeper::grant_more_time();
        w.scenes().load(scene::MainMene);
    });
}
