#pragma once
// Bobs its object sideways: 0.2 to the left (and to depth -1) over 0.5 s,
// sine ease-out, back and forth without end.
#include "platform/engine/script.h"

class rightarrow : public gb::Script {
public:
    static constexpr float kShift = 0.2f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<rightarrow>&) {}

    void on_start() override;
};
