/*
 * Keeps the parent item blocked until enough reward videos are watched, then frees it and destroys
 * the badge. A tap runs through CallRewardedVideo, with an optional confirmation popup, to
 * ShowRewardedVideo; the outcome arrives in VideoWatches, RewardedVideoFailed or
 * RewardedVideoSkipped. The stored number is what on_shown uses to rebuild the lock.
 */
#include "economy/DestroyableRewardedAdCaller_Vorn.h"

#include <string>

#include "economy/lock_badge.h"
#include "economy/reward_video.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"

int DestroyableRewardedAdCaller_Vorn::watched() const {
    return world().store().get_int(game_object().name());
}

void DestroyableRewardedAdCaller_Vorn::show_count(int n) const {
    if (gb::Text* text = textToShowCount.get()) text->text = std::to_string(n) + "/" + std::to_string(unLockOnVideoCount);
}

void DestroyableRewardedAdCaller_Vorn::on_shown() {
    const int c = watched();
    gb::GameObject* item = game_object().parent();
    // Nothing stored means locked for every type. Otherwise only VideoCountUnlock compares: a
    // stored 2 with a target of 3 shows "2/3" and stays blocked, while for the other types any
    // non-zero value frees the item.
    if (c == 0) {
        if (item) lock_badge::set_blocked(*item, true);
        show_count(0);
    } else if (video_type() == RewardedVideoType::VideoCountUnlock) {
        show_count(c);
        if (c >= unLockOnVideoCount)
            free_item();
        else if (item)
            lock_badge::set_blocked(*item, true);
    } else {
        free_item();
    }
}

void DestroyableRewardedAdCaller_Vorn::CallRewardedVideo() {
    gb::AdService* ads = gb::AdService::of(world());
    if (ads && !ads->online()) {
        gb::toast(world(), lock_badge::kNoNetwork);
        return;
    }
    // With no popup assigned, the tap goes straight on to the video.
    if (showPopup) {
        if (gb::GameObject* popup = confirmationPopup.get()) {
            popup->set_active(true);
            return;
        }
    }
    ShowRewardedVideo();
}

void DestroyableRewardedAdCaller_Vorn::ShowRewardedVideo() {
    reward_video::request(world(), game_object());
}

void DestroyableRewardedAdCaller_Vorn::VideoWatches() {
    close_confirmation();
    gb::Store& store = world().store();
    const std::string& key = game_object().name();
    switch (video_type()) {
        case RewardedVideoType::PremanentUnlock:
            store.set_int(key, 1);
            free_item();
            break;
        case RewardedVideoType::VideoCountUnlock: {
            // The new count is stored before it is compared, so progress survives until the next
            // visit. With a target of 3, a stored 1 becomes "2/3" and the badge stays; a stored 2
            // becomes "3/3" and frees the item.
            const int c = watched() + 1;
            store.set_int(key, c);
            show_count(c);
            if (c >= unLockOnVideoCount) free_item();
            break;
        }
        // A temporary unlock stores nothing, so the item is blocked again when the badge is next
        // shown from a fresh scene.
        default:
            free_item();
            break;
    }
}

void DestroyableRewardedAdCaller_Vorn::RewardedVideoFailed() {
    close_confirmation();
    gb::toast(world(), lock_badge::kVideoFailed);
}

void DestroyableRewardedAdCaller_Vorn::RewardedVideoSkipped() {
    close_confirmation();
}

void DestroyableRewardedAdCaller_Vorn::free_item() {
    if (gb::GameObject* item = game_object().parent()) lock_badge::set_blocked(*item, false);
    world().destroy(game_object());
}

void DestroyableRewardedAdCaller_Vorn::close_confirmation() const {
    if (gb::GameObject* popup = confirmationPopup.get()) popup->set_active(false);
}
