#pragma once
// A jelly wobble: squashed to (0.9, 1.0) with an elastic ease-out, then
// stretched to (1.0, 0.9) and back without end.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

class jellyeffect : public gb::Script {
public:
    static constexpr double kSquashSeconds = 0.3;
    static constexpr double kStretchSeconds = 0.8;

    static void describe(gb::Describe<jellyeffect>& d) { d.method("scaleeffect", &jellyeffect::scaleeffect); }

    void on_start() override;
    void scaleeffect();
};
