#pragma once
// The idle hand shared by the two idle-hand scripts: 5 s after the last
// release of the finger the hint hand shows; the next press hides it; while
// a reminder panel is open it stays hidden.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class idle_hand {
public:
    static constexpr double kIdleSeconds = 5.0;

    // One frame of watching. `panel_open`: the mode's reminder flag.
    void frame(gb::Script& owner, const gb::Ref<gb::GameObject>& hand, bool panel_open);
    // Starts waiting as if the finger had just been lifted.
    void start(gb::Script& owner, const gb::Ref<gb::GameObject>& hand);
    void cancel(gb::Script& owner);
    bool waiting() const { return pending_ != 0; }

private:
    gb::Task wait_then_show(gb::Ref<gb::GameObject> hand);
    int pending_ = 0;
};
