#pragma once
// A restless twinkle: the object's world picture goes clear, waits a random
// time up to 1 s, comes back, waits again, without end.
#include "platform/engine/script.h"

class BlinkEffect : public gb::Script {
public:
    static constexpr float kLongestWait = 1.0f;

    static void describe(gb::Describe<BlinkEffect>&) {}

    void on_start() override;

private:
    gb::Task blink();
};
