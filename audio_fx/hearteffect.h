#pragma once
// A heartbeat: scales to 0.8 over 0.5 s with an elastic ease-out and back,
// without end.
#include "platform/engine/script.h"

class hearteffect : public gb::Script {
public:
    static constexpr float kScale = 0.8f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<hearteffect>&) {}

    void on_start() override;
};
