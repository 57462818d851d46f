#pragma once
// Wipes its UI image in slowly: each time it is shown the fill starts at 0,
// then grows by 0.005 a frame until whole (200 frames, about 3.3 s at 60 fps).
#include "platform/engine/script.h"

class FillUp : public gb::Script {
public:
    static constexpr float kStepPerFrame = 0.005f;

    static void describe(gb::Describe<FillUp>&) {}

    void on_shown() override;
    void on_frame() override;
};
