#pragma once
// Plays the scene's sound objects by name: a sound object is a scene object
// with one sound source, and its name is the sound's identity. A name with no
// such object (or an object without a source) is skipped.
//
// Callers find the helper of the running scene with SoundHalper::in(world);
// a scene without one plays none of these sounds. When it comes up it applies
// the stored sound switch, so a muted game stays muted in every scene.
#include <string_view>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace gb {
class SoundSource;
class World;
}  // namespace gb

class SoundHalper : public gb::Script {
public:
    static constexpr int kLaughs = 20;  // "laugh1" .. "laugh20"

    gb::Ref<gb::GameObject> _WatchVideoPopUp;

    static void describe(gb::Describe<SoundHalper>& d) {
        d.field("_WatchVideoPopUp", &SoundHalper::_WatchVideoPopUp)
            .method("PlayBabyLaugh", &SoundHalper::PlayBabyLaugh)
            .method("ClosePopUpWatchVideo", &SoundHalper::ClosePopUpWatchVideo);
    }

    // The first helper of the running scene, or nullptr.
    static SoundHalper* in(const gb::World& world);
    // Through the scene's helper; nothing when the scene has none.
    static void play(const gb::World& world, std::string_view obj);

    void on_created() override;

    // Plays the sound unless it is playing already (no restart).
    void PlaySound(std::string_view obj);
    // Plays its clip once more on top, so two plays overlap.
    void PlaySoundOnce(std::string_view obj);
    void StopSound(std::string_view obj);

    // One of the twenty giggles, at random.
    void PlayBabyLaugh();
    // Hides the watch-video pop-up and takes the button off its second child's third child.
    void ClosePopUpWatchVideo();

private:
    gb::SoundSource* source_of(std::string_view obj) const;
};
