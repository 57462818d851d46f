/*
 * Offers its object to music_keeper on creation; the kept one silences copies each frame.
 */
#include "audio_fx/BgSoundScript.h"

#include "audio_fx/music_keeper.h"

void BgSoundScript::on_created() {
    music_keeper::adopt(game_object());
}

void BgSoundScript::on_frame() {
    if (music_keeper::kept() == &game_object()) music_keeper::silence_copies(world());
}
