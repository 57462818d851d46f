#include "economy/InterstitialBasedItemsUnlocking_Vorn.h"

#include "economy/lock_badge.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"

void InterstitialBasedItemsUnlocking_Vorn::on_created() {
    if (instance && instance.get() != this) {
        world().destroy(game_object());
        return;
    }
    instance = gb::Ref<InterstitialBasedItemsUnlocking_Vorn>(
        std::static_pointer_cast<InterstitialBasedItemsUnlocking_Vorn>(shared_from_this()));
}

namespace {

// The answer goes to the badge that asked, whoever waits when it comes.
void answer(const gb::Ref<gb::GameObject>& asker, gb::AdResult result) {
    gb::GameObject* badge = asker.get();
    if (!badge) return;  // the scene was left: the lock stays closed
    if (result == gb::AdResult::Finished || result == gb::AdResult::Skipped) {
        badge->world().deliver_message(*badge, "AdWatched");
        return;
    }
    if (InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.get() == badge)
        InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.reset();
    // Nothing was shown: the child hears why instead of waiting.
    gb::toast(badge->world(), lock_badge::kAdNotAvailable);
}

}  // namespace

void InterstitialBasedItemsUnlocking_Vorn::CallAdToUnockItem(gb::World& world) {
    gb::AdService* ads = gb::AdService::of(world);
    if (!ads || !ads->online()) {
        gb::toast(world, lock_badge::kNoInternet);
        return;
    }
    gb::Ref<gb::GameObject> asker = callBackObjectForInter;
    if (!ads->interstitial_ready()) {
        answer(asker, gb::AdResult::NotLoaded);
        return;
    }
    ads->show_interstitial_then([asker](gb::AdResult r) { answer(asker, r); });
}
