#pragma once
// A bubble popping up: scales to 1 over 1 s with a bounce, once.
#include "platform/engine/script.h"

class SoapBubbleEffect : public gb::Script {
public:
    static constexpr double kSeconds = 1.0;

    static void describe(gb::Describe<SoapBubbleEffect>&) {}

    void on_start() override;
};
