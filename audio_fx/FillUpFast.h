#pragma once
// Wipes its UI image in: the fill starts at 0 and grows by 0.05 a frame, so
// the picture is whole after 20 frames. Usually switched on by another script;
// every time it is switched on (or its object shown) the wipe starts again.
#include "platform/engine/script.h"

class FillUpFast : public gb::Script {
public:
    static constexpr float kStepPerFrame = 0.05f;

    static void describe(gb::Describe<FillUpFast>&) {}

    void on_shown() override;
    void on_frame() override;
};
