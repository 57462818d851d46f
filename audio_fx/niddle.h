#pragma once
// Swings its object like a needle: it turns 5 degrees back at once, then
// rocks to 5 degrees the other side of its own angle over 0.7 s, linear,
// back and forth without end, so the swing is centred on its scene angle.
#include "platform/engine/script.h"

class niddle : public gb::Script {
public:
    static constexpr float kSwingDegrees = 5.0f;
    static constexpr double kLegSeconds = 0.7;

    static void describe(gb::Describe<niddle>&) {}

    void on_start() override;
};
