#pragma once
// A big coin of the level-complete shower (on the first child of the coin's
// copy, with the coin image and the tap binding). It moves idly in one of
// five ways until tapped; a tap bursts it into a coin and a skill star.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

class CoinMethod : public gb::Script {
public:
    static constexpr double kBurstPause = 0.1;
    static constexpr double kRemoveAfter = 1.0;
    // Motion 3 bobs by this much, in the coin's own units (reference pixels).
    static constexpr float kBob = 20;

    static void describe(gb::Describe<CoinMethod>& d) {
        d.method("AssignEffect", &CoinMethod::AssignEffect).method("DestroyCoin", &CoinMethod::DestroyCoin);
    }

    // One of the five idle motions, picked at random.
    void AssignEffect();
    // Motion `pick` (1..5) of the table.
    void apply_motion(int pick);
    // A tap: counted once, however often the child taps.
    gb::Task DestroyCoin();
    // The coin takes its own taps (copies of a template cannot name themselves
    // as a button's target).
    void on_pointer_tapped(const gb::PointerEvent&) override { start_sequence(DestroyCoin()); }

private:
    bool tapped_ = false;
};
