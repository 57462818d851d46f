#pragma once
// Swings its object slowly, like a crane's hook: 3 degrees back at once,
// then to 3 degrees the other side over 1 s, linear, back and forth.
#include "platform/engine/script.h"

class CranEffect : public gb::Script {
public:
    static constexpr float kSwingDegrees = 3.0f;
    static constexpr double kLegSeconds = 1.0;

    static void describe(gb::Describe<CranEffect>&) {}

    void on_start() override;
};
