/*
 * Asks for a reward video on behalf of its button and handles the answer, which comes back later
 * as a message to the same object. Only VideoWatches() pays; each of the three answers closes the
 * pop-up.
 */
#include "ads/RewardVideoAdCaller_Vorn.h"

#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "economy/CoinHandler.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"

void RewardVideoAdCaller_Vorn::CallRewardedVideo() {
    gb::World& w = world();
    gb::AdService* ads = gb::AdService::of(w);
    if (!ads || !ads->online()) {
        gb::toast(w, kNoNetwork);
        return;
    }
    // Set before the pop-up opens, because its yes button finds out from this whom the video is
    // for.
    WatchRewardedVideoAd_Vorn::callBackObject = game_object().ref();
    if (showPopup) {
        if (gb::GameObject* popup = confirmationPopup.get()) {
            popup->set_active(true);
            return;
        }
    }
    // Also reached when showPopup is set but the pop-up is missing, so the button still works.
    WatchRewardedVideoAd_Vorn::ask_for(w, game_object());
}

void RewardVideoAdCaller_Vorn::VideoWatches() {
    switch (RewardInteger) {
        case 0:
            if (CoinHandler* coins = CoinHandler::Instance.get()) coins->AddSimpleCoin(kCoins);
            break;
        case 2:
            world().scenes().load(kCakeScene);
            break;
        default:
            break;
    }
    close_popup();
}

void RewardVideoAdCaller_Vorn::RewardedVideoFailed() {
    close_popup();
}

void RewardVideoAdCaller_Vorn::RewardedVideoSkipped() {
    close_popup();
}

void RewardVideoAdCaller_Vorn::close_popup() {
    if (!showPopup) return;
    if (gb::GameObject* popup = confirmationPopup.get()) popup->set_active(false);
}
