/*
 * Blocks the parent item until AdWatched frees it and destroys the badge. A tap registers the
 * badge in the shared callBackObjectForInter, and the answer to the ad comes back as AdWatched.
 * Nothing is written to the store here, so watching an ad leaves no lasting unlock.
 */
#include "economy/DestroyableInterstitialAdCaller_Vorn.h"

#include "economy/InterstitialBasedItemsUnlocking_Vorn.h"
#include "economy/lock_badge.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"

void DestroyableInterstitialAdCaller_Vorn::on_shown() {
    interstitialAdType = static_cast<int>(InterstitialAdType::TempUnlock);
    if (world().store().get_int(game_object().name()) != 0) {
        AdWatched();
        return;
    }
    if (gb::GameObject* item = game_object().parent()) lock_badge::set_blocked(*item, true);
}

void DestroyableInterstitialAdCaller_Vorn::CallInterstiatialAdForReward() {
    gb::AdService* ads = gb::AdService::of(world());
    if (ads && !ads->online()) {
        gb::toast(world(), lock_badge::kNoNetwork);
        return;
    }
    // Must be set before the call below, which copies it at once to know whom to answer.
    InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter = game_object().ref();
    InterstitialBasedItemsUnlocking_Vorn::CallAdToUnockItem(world());
}

void DestroyableInterstitialAdCaller_Vorn::AdWatched() {
    // Another badge may have asked since; its request is left in place.
    if (InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.get() == &game_object())
        InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.reset();
    if (gb::GameObject* item = game_object().parent()) lock_badge::set_blocked(*item, false);
    world().destroy(game_object());
}
