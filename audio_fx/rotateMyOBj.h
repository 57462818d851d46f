#pragma once
// Leans its object 4 degrees clockwise over 0.7 s and back, linear, without end.
#include "platform/engine/script.h"

class rotateMyOBj : public gb::Script {
public:
    static constexpr float kLeanDegrees = -4.0f;
    static constexpr double kLegSeconds = 0.7;

    static void describe(gb::Describe<rotateMyOBj>&) {}

    void on_start() override;
};
