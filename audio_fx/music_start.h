#pragma once
// Starts the run's music when the scene it sits in is the first one (a run
// started with --scene, a test): it makes the kept music object from its
// template ("@BgMusic", the splash screen's music object with its keeper),
// which then plays on through every later scene. When the music is kept
// already, as in every run that began at the splash screen, it does nothing.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class music_start : public gb::Script {
public:
    gb::Ref<gb::GameObject> music;  // the template of the kept music object

    static void describe(gb::Describe<music_start>& d) { d.field("music", &music_start::music); }

    void on_created() override;
};
