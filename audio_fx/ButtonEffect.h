#pragma once
// Rocks a button: 5 degrees forward at once, then to 5 degrees the other
// way at 15 degrees a second, linear, back and forth.
#include "platform/engine/script.h"

class ButtonEffect : public gb::Script {
public:
    static constexpr float kSwingDegrees = 5.0f;
    static constexpr double kDegreesPerSecond = 15.0;

    static void describe(gb::Describe<ButtonEffect>&) {}

    void on_start() override;
};
