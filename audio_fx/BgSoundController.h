#pragma once
// Keeper of the background music: the object it sits on (a sound object that
// loops the tune) survives scene loads, and a second copy, from a later load
// of a scene that holds one, removes itself when it is created, before it
// plays. Put it on the music object of the first scene; later scenes need
// nothing to have music.
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class BgSoundController : public gb::Script {
public:
    static inline gb::Ref<BgSoundController> Instance;

    static void describe(gb::Describe<BgSoundController>&) {}

    void on_created() override;
    void on_frame() override;
};
