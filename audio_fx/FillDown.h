#pragma once
// Wipes its UI image out slowly: each time it is shown the fill starts whole,
// then shrinks by 0.005 a frame until empty (200 frames).
#include "platform/engine/script.h"

class FillDown : public gb::Script {
public:
    static constexpr float kStepPerFrame = 0.005f;

    static void describe(gb::Describe<FillDown>&) {}

    void on_shown() override;
    void on_frame() override;
};
