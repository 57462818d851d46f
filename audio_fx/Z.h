#pragma once
// A steady clockwise spin worked out frame by frame: every frame `speed`
// drops by the frame time x `multiple` and becomes the object's angle, so
// the default turns 200 degrees a second.
#include "platform/engine/script.h"

class Z : public gb::Script {
public:
    float speed = 0;       // the present angle, degrees
    float multiple = 200;  // degrees per second

    static void describe(gb::Describe<Z>& d) { d.field("speed", &Z::speed).field("multiple", &Z::multiple); }

    void on_frame() override;
};
