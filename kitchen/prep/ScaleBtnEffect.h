#pragma once
// The pulsing highlight of the prop to use next. Its first activation starts
// an endless pulse of the prop's scale; switching the highlight off or on
// again afterwards leaves that pulse alone. The pulse ends only when the
// prop's tweens are stopped or the screen is left.
#include "platform/engine/script.h"

class ScaleBtnEffect : public gb::Script {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<ScaleBtnEffect>&) {}

    // Runs once, on the first activation only.
    void on_start() override;
};
