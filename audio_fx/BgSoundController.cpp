/*
 * Offers its object to music_keeper on creation; while that object is the kept one, it silences
 * the copies each frame.
 */
#include "audio_fx/BgSoundController.h"

#include "audio_fx/music_keeper.h"

void BgSoundController::on_created() {
    if (BgSoundController* live = Instance.get(); live && live != this) {
        music_keeper::adopt(game_object());  // another is kept: this one goes
        return;
    }
    // Set only when the object was adopted, so Instance doesn't point at a refused copy.
    if (music_keeper::adopt(game_object()))
        Instance = gb::Ref<BgSoundController>(std::static_pointer_cast<BgSoundController>(shared_from_this()));
}

void BgSoundController::on_frame() {
    if (music_keeper::kept() == &game_object()) music_keeper::silence_copies(world());
}
