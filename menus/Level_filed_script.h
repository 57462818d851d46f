#pragma once
// The two buttons of menu mode's level-failed panel, told apart by their
// object names: "watch_ad" goes on with half the score once a reward video
// has been watched to the end, "retry" makes the dish again from the cake
// choice with a full score.
//
// The video goes through the reward path (economy/reward_video.h); its
// answer comes back to the button as a message. A video that fails or cannot
// be shown is told to the child with a toast, and the watch button leaves the
// panel (retry and home stay); a skipped one gives nothing, and the button
// may be pressed again.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class Level_filed_script : public gb::Script {
public:
    static constexpr const char* kWatchAd = "watch_ad";
    static constexpr const char* kRetry = "retry";
    static constexpr float kSecondChanceScore = 0.5f;
    static constexpr gb::Vec3 kSecondChanceStar{0, -50, 0};
    static constexpr double kStarSeconds = 0.2;
    static constexpr const char* kVideoFailed = "Rewarded Video Ad Failed";

    gb::Ref<gb::UiImage> fillAmount;  // the menu-mode score bar
    gb::Ref<gb::GameObject> star;     // its star marker
    gb::Ref<gb::GameObject> level_filed_panle;
    gb::Ref<gb::GameObject> ads_caller;  // kept for scene data: the reward video is the ad break now

    static void describe(gb::Describe<Level_filed_script>& d) {
        d.field("fillAmount", &Level_filed_script::fillAmount)
            .field("star", &Level_filed_script::star)
            .field("level_filed_panle", &Level_filed_script::level_filed_panle)
            .field("ads_caller", &Level_filed_script::ads_caller)
            .method("watch_ad", &Level_filed_script::watch_ad)
            .method("retry", &Level_filed_script::retry)
            .method("VideoWatches", &Level_filed_script::VideoWatches)
            .method("RewardedVideoFailed", &Level_filed_script::RewardedVideoFailed)
            .method("RewardedVideoSkipped", &Level_filed_script::RewardedVideoSkipped);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_shown() override;

    // Asks for a reward video; the second chance comes with its answer.
    void watch_ad();
    void retry();
    // The reward path's answers.
    void VideoWatches();
    void RewardedVideoFailed();
    void RewardedVideoSkipped();

private:
    // Half the score back: the panel closes and the dish goes on.
    void second_chance();
    bool waiting_ = false;  // a video asked for and not answered yet
};
