#pragma once
// The child's sound switch, stored under "sound" (1 on, 0 off). The master
// volume follows it from the first sound of every run: the music keeper and
// each scene's sound helper apply it when they come up, before anything plays.
namespace gb {
class World;
}

namespace sound_setting {

// Sets the master volume from the stored choice; with nothing stored, sound is on.
void apply_stored(gb::World& world);
// The stored choice: false only when "sound" holds 0.
bool stored_on(gb::World& world);

}  // namespace sound_setting
