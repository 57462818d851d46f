#pragma once
// A house ad card on screen: one of its promotions (the game's own modes and
// recipes) picked at random, a close button that appears after
// `closeAfter` seconds, and for a reward video a bar that fills over
// `videoSeconds`. It answers once: Finished when closed (an interstitial) or
// watched to the end (a video, which then closes itself), Skipped when a
// video is closed early, Failed when the card goes some other way.
#include <functional>
#include <vector>

#include "ads/ad_network.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class HouseAdCard : public gb::Script {
public:
    gb::Ref<gb::GameObject> closeButton;
    gb::Ref<gb::UiImage> progress;                // the video's bar (videos only)
    std::vector<gb::Ref<gb::GameObject>> promos;  // one is shown
    gb::Ref<gb::GameObject> tapSound;             // answers a tap on the card itself
    gb::Ref<gb::GameObject> closeSound;           // a child that outlasts the card a moment
    gb::Ref<gb::GameObject> rewardSound;          // the same, for a video watched to its end
    float closeAfter = 3.0f;
    float videoSeconds = 0.0f;  // 0: an interstitial

    std::function<void(ads::ShowResult)> on_done;

    static void describe(gb::Describe<HouseAdCard>& d) {
        d.field("closeButton", &HouseAdCard::closeButton)
            .field("progress", &HouseAdCard::progress)
            .field("promos", &HouseAdCard::promos)
            .field("tapSound", &HouseAdCard::tapSound)
            .field("closeSound", &HouseAdCard::closeSound)
            .field("rewardSound", &HouseAdCard::rewardSound)
            .field("closeAfter", &HouseAdCard::closeAfter)
            .field("videoSeconds", &HouseAdCard::videoSeconds)
            .method("Close", &HouseAdCard::Close)
            .method("CardTap", &HouseAdCard::CardTap);
    }

    void on_start() override;
    void on_frame() override;
    void on_destroyed() override;
    bool handles_back_key() const override { return !answered_; }

    void Close();
    void CardTap();

    bool is_video() const { return videoSeconds > 0; }
    bool can_close() const;
    bool answered() const { return answered_; }

    static constexpr double kFadeOut = 1.0;  // the longest of its sounds

private:
    gb::Task run();
    void finish(ads::ShowResult r);
    static void play(const gb::Ref<gb::GameObject>& sound);

    bool answered_ = false;
    bool watched_ = false;
};
