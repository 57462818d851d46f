#pragma once
// A lock badge on a tappable item (its parent) that opens with reward videos:
// for this visit only, for good, or after a number of videos. Its state is
// stored under the badge's own name: 1 once opened for good, or the videos
// watched so far.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

enum class RewardedVideoType { TempUnlock = 0, PremanentUnlock = 1, VideoCountUnlock = 2 };

class DestroyableRewardedAdCaller_Vorn : public gb::Script {
public:
    bool showPopup = false;
    gb::Ref<gb::GameObject> confirmationPopup;  // its yes button calls ShowRewardedVideo
    int rewardedVideoType = 0;  // a RewardedVideoType, as stored in scene data
    int unLockOnVideoCount = 3;
    gb::Ref<gb::Text> textToShowCount;

    static void describe(gb::Describe<DestroyableRewardedAdCaller_Vorn>& d) {
        d.field("showPopup", &DestroyableRewardedAdCaller_Vorn::showPopup)
            .field("confirmationPopup", &DestroyableRewardedAdCaller_Vorn::confirmationPopup)
            .field("rewardedVideoType", &DestroyableRewardedAdCaller_Vorn::rewardedVideoType)
            .field("unLockOnVideoCount", &DestroyableRewardedAdCaller_Vorn::unLockOnVideoCount)
            .field("textToShowCount", &DestroyableRewardedAdCaller_Vorn::textToShowCount)
            .method("CallRewardedVideo", &DestroyableRewardedAdCaller_Vorn::CallRewardedVideo)
            .method("ShowRewardedVideo", &DestroyableRewardedAdCaller_Vorn::ShowRewardedVideo)
            .method("VideoWatches", &DestroyableRewardedAdCaller_Vorn::VideoWatches)
            .method("RewardedVideoFailed", &DestroyableRewardedAdCaller_Vorn::RewardedVideoFailed)
            .method("RewardedVideoSkipped", &DestroyableRewardedAdCaller_Vorn::RewardedVideoSkipped);
    }

    void on_shown() override;

    // A tap on the badge.
    void CallRewardedVideo();
    // Asks for the video (the confirmation's yes button, or the tap itself).
    void ShowRewardedVideo();
    void VideoWatches();
    void RewardedVideoFailed();
    // Closed early: no reward, the badge stays as it was.
    void RewardedVideoSkipped();

private:
    RewardedVideoType video_type() const { return static_cast<RewardedVideoType>(rewardedVideoType); }
    int watched() const;
    void show_count(int watched) const;
    void free_item();
    void close_confirmation() const;
};
