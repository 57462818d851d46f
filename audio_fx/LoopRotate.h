#pragma once
// An endless slow clockwise spin: three turns at 45 degrees a second, then
// again from the start.
#include "platform/engine/script.h"

class LoopRotate : public gb::Script {
public:
    static constexpr float kTurnDegrees = -1080.0f;
    static constexpr double kDegreesPerSecond = 45.0;

    static void describe(gb::Describe<LoopRotate>&) {}

    void on_start() override;
};
