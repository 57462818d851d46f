#pragma once
// Keeps the background music object it sits on across scene loads, so the
// tune plays on through every later scene. Only the run's first music object
// is kept: a copy from a later load of its scene removes itself before it
// plays (music layered on music would be twice as loud and out of step).
#include "platform/engine/script.h"

class BgSoundScript : public gb::Script {
public:
    static void describe(gb::Describe<BgSoundScript>&) {}

    void on_created() override;
    void on_frame() override;
};
