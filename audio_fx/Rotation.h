#pragma once
// A fast spin (a fan): 5 degrees forward at once, then clockwise to -15000
// degrees at 1250 degrees a second, once (about 12 s). Whoever owns the fan
// stops it by stopping the object's tweens.
#include "platform/engine/script.h"

class Rotation : public gb::Script {
public:
    static constexpr float kKickDegrees = 5.0f;
    static constexpr float kTurnDegrees = -15000.0f;
    static constexpr double kDegreesPerSecond = 1250.0;

    static void describe(gb::Describe<Rotation>&) {}

    void on_start() override;
};
