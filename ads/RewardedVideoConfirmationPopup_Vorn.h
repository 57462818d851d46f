#pragma once
// "Watch a video?" in pictures: hidden when its scene starts; its yes button
// asks the dispatcher for the video of the button that opened it, its no
// button closes it.
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class WatchRewardedVideoAd_Vorn;

class RewardedVideoConfirmationPopup_Vorn : public gb::Script {
public:
    gb::Ref<WatchRewardedVideoAd_Vorn> watchVideoScript;

    static void describe(gb::Describe<RewardedVideoConfirmationPopup_Vorn>& d) {
        d.field("watchVideoScript", &RewardedVideoConfirmationPopup_Vorn::watchVideoScript)
            .method("ShowRewardedAd", &RewardedVideoConfirmationPopup_Vorn::ShowRewardedAd)
            .method("Close", &RewardedVideoConfirmationPopup_Vorn::Close);
    }

    void on_start() override;
    void on_frame() override;
    bool handles_back_key() const override;

    void ShowRewardedAd();
    void Close();

private:
    uint64_t closed_at_frame_ = 0;
};
