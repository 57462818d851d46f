#pragma once
// The one background music object of a run. Both music keepers (BgSoundScript
// and BgSoundController) go through here: the first music object to come up
// is kept across scene loads and plays on; any later one, of either keeper,
// is silenced and removed before it makes a sound, so music never doubles
// however often a scene that holds one is loaded.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class World;
}

namespace music_keeper {

// Keeps `obj` as the run's music, or removes it when another one is kept
// already; true when `obj` is the kept one.
bool adopt(gb::GameObject& obj);
// The kept music object; empty before the first and after it is destroyed.
gb::GameObject* kept();
// Called every frame by the kept object's keeper: after a scene load, any
// other sound source of the scene that plays the same tune is switched off,
// so a scene that brings its own copy of the music does not double it.
void silence_copies(gb::World& world);

}  // namespace music_keeper
