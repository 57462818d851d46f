#pragma once
// Makes a shop item wobble on its own beat: after a random 0.2..1.0 s it
// squashes to (0.9, 1) and back, elastic; then, after a new random delay,
// stretches to (1, 0.9) and back (`scaleeffect`); and so on, so neighbouring
// items never move in step. One wobble runs at a time: each starts the next
// when it ends, so the tweens never pile up.
#include "platform/engine/script.h"

class ShopItemEffect : public gb::Script {
public:
    static constexpr double kMinDelay = 0.2;
    static constexpr double kMaxDelay = 1.0;
    static constexpr double kSquashSeconds = 0.3;
    static constexpr double kStretchSeconds = 1.0;

    static void describe(gb::Describe<ShopItemEffect>& d) {
        d.method("squash", &ShopItemEffect::squash).method("scaleeffect", &ShopItemEffect::scaleeffect);
    }

    static constexpr const char* kTapSound = "COINSOUND";

    void on_start() override;
    // A tap jingles the item, so nothing in the shop ignores a finger.
    void on_pointer_tapped(const gb::PointerEvent&) override;
    void squash();
    void scaleeffect();

    // Delay of the first wobble, drawn at start.
    double first_delay() const { return first_delay_; }

private:
    double random_delay();
    double first_delay_ = -1;
};
