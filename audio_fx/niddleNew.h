#pragma once
// Swings its object gently: 3 degrees back at once, then rocks to 3 degrees
// the other side of its scene angle over 0.7 s, linear, back and forth.
#include "platform/engine/script.h"

class niddleNew : public gb::Script {
public:
    static constexpr float kSwingDegrees = 3.0f;
    static constexpr double kLegSeconds = 0.7;

    static void describe(gb::Describe<niddleNew>&) {}

    void on_start() override;
};
