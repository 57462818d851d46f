#pragma once
// The click of the menu screens' buttons, played through the scene's sound
// helper on the sound object "Sndclick" (skipped where there is none).
#include "audio_fx/SoundHalper.h"
#include "platform/engine/world.h"

inline constexpr const char* kMenuClickSound = "Sndclick";

inline void menu_click(const gb::World& world) {
    if (auto* sounds = SoundHalper::in(world)) sounds->PlaySoundOnce(kMenuClickSound);
}
