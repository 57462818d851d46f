#pragma once
// A bar that sweeps in from one side and out at the other, endlessly: its UI
// image fills by 0.005 a frame from the left; once whole, the fill origin
// flips and it empties towards the right. Its first child's image fills
// along with the first sweep and then stays full.
#include "platform/engine/script.h"

class filAmountBothOrigen : public gb::Script {
public:
    static constexpr float kStepPerFrame = 0.005f;

    bool b_start = false;  // in the emptying phase

    static void describe(gb::Describe<filAmountBothOrigen>& d) { d.field("b_start", &filAmountBothOrigen::b_start); }

    void on_shown() override;
    void on_frame() override;
};
