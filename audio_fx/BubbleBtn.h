#pragma once
// One floating bubble. It leaves by itself 8 s after it is made. Tapped, it
// pops: its picture becomes the popped-bubble picture of the scene's
// BubbleEffect, its children's pictures go, it stops drifting and is gone a
// second later. A coin bubble also sends a coin (and a skill star) flying
// from where it popped to the coin bar.
#include "platform/engine/script.h"

class BubbleBtn : public gb::Script {
public:
    static constexpr double kLifetime = 8.0;
    static constexpr double kPopPause = 0.01;
    static constexpr double kPoppedFor = 1.0;

    static void describe(gb::Describe<BubbleBtn>& d) {
        d.method("OnClickSimpleBubble", &BubbleBtn::OnClickSimpleBubble)
            .method("OnClickCoinBubble", &BubbleBtn::OnClickCoinBubble)
            .method("DestroyObj", &BubbleBtn::DestroyObj);
    }

    void on_start() override;

    gb::Task OnClickSimpleBubble();
    gb::Task OnClickCoinBubble();
    void DestroyObj();

private:
    // The picture swap and the stop; false when it had popped already.
    bool pop();
    bool popped_ = false;
};
