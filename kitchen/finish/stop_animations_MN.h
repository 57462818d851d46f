#pragma once
// Called by an animation event: the object's own animation stops where it is.
#include "platform/engine/script.h"

class stop_animations_MN : public gb::Script {
public:
    static void describe(gb::Describe<stop_animations_MN>& d) {
        d.method("stop_anim", &stop_animations_MN::stop_anim);
    }
    void stop_anim();
};
