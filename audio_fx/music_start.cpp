/*
 * Copies the music template into the world unless music is already kept.
 */
#include "audio_fx/music_start.h"

#include "audio_fx/music_keeper.h"
#include "platform/engine/world.h"

void music_start::on_created() {
    if (music_keeper::kept()) return;
    if (gb::GameObject* tune = music.get()) world().instantiate(*tune);
}
