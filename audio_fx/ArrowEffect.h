#pragma once
// A breathing arrow: its x scale goes to 0.98 at 0.1 a second and back,
// linear, without end.
#include "platform/engine/script.h"

class ArrowEffect : public gb::Script {
public:
    static constexpr float kScaleX = 0.98f;
    static constexpr double kPerSecond = 0.1;

    static void describe(gb::Describe<ArrowEffect>&) {}

    void on_start() override;
};
