#include "audio_fx/BgSoundScript.h"

#include "audio_fx/music_keeper.h"

void BgSoundScript::on_created() {
    music_keeper::adopt(game_object());
}
