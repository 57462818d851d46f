#pragma once
// Bobs its object diagonally: 0.2 left and down (to depth 0) over 0.5 s,
// sine ease-out, back and forth without end.
#include "platform/engine/script.h"

class arrowneweffect : public gb::Script {
public:
    static constexpr float kShift = 0.2f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<arrowneweffect>&) {}

    void on_start() override;
};
