#pragma once
// The reward-video dispatcher. Each request gets exactly one answer, and the
// answer belongs to that request: a later event (the next video failing to
// load, another request) never reaches it.
//
// CallRewardedAd asks on behalf of `callBackObject` (the last object that
// registered) and answers it with a message: "VideoWatches" (watched to the
// end: pay), "RewardedVideoFailed" (nothing to show, no network, broke off)
// or "RewardedVideoSkipped" (closed early: no reward, but the caller hears).
//
// Toasts: "Sorry,No Internet Connection" without any network, "Sorry,
// Internet Seems to be slow." when the check says slow (network A is tried
// alone), "Sorry,No Video Available" when no network has a video.
#include <functional>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/services/ads.h"

class WatchRewardedVideoAd_Vorn : public gb::Script {
public:
    static inline gb::Ref<WatchRewardedVideoAd_Vorn> instance;
    static inline gb::Ref<gb::GameObject> callBackObject;

    static constexpr const char* kNoInternet = "Sorry,No Internet Connection";
    static constexpr const char* kSlow = "Sorry, Internet Seems to be slow.";
    static constexpr const char* kNoVideo = "Sorry,No Video Available";
    static constexpr const char* kWatched = "VideoWatches";
    static constexpr const char* kFailed = "RewardedVideoFailed";
    static constexpr const char* kSkipped = "RewardedVideoSkipped";

    int rewardedAdsSequence = 0;  // the last sequence used
    int rewardedVideoCount = 0;   // the rotation position

    static void describe(gb::Describe<WatchRewardedVideoAd_Vorn>& d) {
        d.field("rewardedAdsSequence", &WatchRewardedVideoAd_Vorn::rewardedAdsSequence)
            .field("rewardedVideoCount", &WatchRewardedVideoAd_Vorn::rewardedVideoCount)
            .method("CallRewardedAd", &WatchRewardedVideoAd_Vorn::CallRewardedAd);
    }

    void on_created() override;
    void on_destroyed() override;

    void CallRewardedAd();

    // A reward video for `answer`, through the ad layer's sequences (or the
    // world's other ad service, or NotLoaded without either).
    static void request(gb::World& world, gb::AdDone answer);
    // CallRewardedAd for `target`, whether or not the dispatcher is there.
    static void ask_for(gb::World& world, gb::GameObject& target);

private:
    void run(gb::AdDone answer);
};
