#pragma once
// Bobs its object sideways: 0.2 to the right (and to z -1) of where it stands
// over 0.5 s, sine ease-out, back and forth without end.
#include "platform/engine/script.h"

class LeftArrowEffect : public gb::Script {
public:
    static constexpr float kShift = 0.2f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<LeftArrowEffect>&) {}

    void on_start() override;
};
