/*
 * Passes the yes button's request on to the reward video dispatcher and closes on the no button or
 * the back key. It hides itself at the start.
 */
#include "ads/RewardedVideoConfirmationPopup_Vorn.h"

#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void RewardedVideoConfirmationPopup_Vorn::on_start() {
    game_object().set_active(false);
}

void RewardedVideoConfirmationPopup_Vorn::on_frame() {
    if (world().input().back_went_up && game_object().active()) Close();
}

bool RewardedVideoConfirmationPopup_Vorn::handles_back_key() const {
    // The frame of closing still counts as handled, so the back press that closed the pop-up does
    // not also act on the screen behind it.
    return game_object().active() || closed_at_frame_ == world().frame();
}

void RewardedVideoConfirmationPopup_Vorn::ShowRewardedAd() {
    // A dispatcher not set in the scene is taken from the shared instance.
    if (!watchVideoScript) watchVideoScript = WatchRewardedVideoAd_Vorn::instance;
    gb::World& w = world();
    if (auto* dispatcher = watchVideoScript.get()) {
        dispatcher->CallRewardedAd();
        return;
    }
    // No dispatcher in this run: the button still hears back.
    if (gb::GameObject* asker = WatchRewardedVideoAd_Vorn::callBackObject.get())
        WatchRewardedVideoAd_Vorn::ask_for(w, *asker);
    else
        Close();
}

void RewardedVideoConfirmationPopup_Vorn::Close() {
    closed_at_frame_ = world().frame();
    game_object().set_active(false);
}
