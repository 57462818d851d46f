#pragma once
// Like dg, but it follows the finger only while it stands in the lower
// right of the screen (x at least 0, y at most -0.7); once out of that corner
// it stops following until it is let go and goes home.
#include "audio_fx/drag_home.h"

class dg2 : public drag_home::DragHome {
public:
    static void describe(gb::Describe<dg2>& d) { describe_fields(d); }
    static constexpr float kMinX = 0.0f;
    static constexpr float kMaxY = -0.7f;

protected:
    bool may_follow() const override;
};
