#pragma once
// Plays the scene's sound objects by name: a sound object is a scene object
// with one sound source, and its name is the sound's identity. A name with no
// such object (or an object without a source) is skipped.
//
// Callers find the helper of the running scene with SoundHalper::in(world);
// a scene without one plays none of these sounds.
#include <string_view>

#include "platform/engine/script.h"

namespace gb {
class SoundSource;
class World;
}  // namespace gb

class SoundHalper : public gb::Script {
public:
    static void describe(gb::Describe<SoundHalper>&) {}

    // The first helper of the running scene, or nullptr.
    static SoundHalper* in(const gb::World& world);

    // Plays the sound unless it is playing already (no restart).
    void PlaySound(std::string_view obj);
    // Plays its clip once more on top, so two plays overlap.
    void PlaySoundOnce(std::string_view obj);
    void StopSound(std::string_view obj);

private:
    gb::SoundSource* source_of(std::string_view obj) const;
};
