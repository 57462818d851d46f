/*
 * Shows the house cards as network C and reports loads and closes as C's event strings through the
 * registered sink. The card callbacks hold a weak pointer, so a card closed after this object is
 * gone sends nothing.
 */
#include "ads/house_c_sdk.h"

namespace ads {

HouseCSdk::~HouseCSdk() {
    *life_ = false;
}

void HouseCSdk::send(std::string_view text) const {
    if (sink_) sink_(text);
}

void HouseCSdk::preload_interstitial(const AdRequest& request) {
    cards_.load_interstitial(request);
    send(cards_.interstitial_ready() ? "LOADEDINTER" : "LOADINTERFAILED");
}

void HouseCSdk::show_preloaded_interstitial() {
    std::weak_ptr<bool> alive = life_;
    cards_.show_interstitial([this, alive](ShowResult r) {
        if (alive.expired()) return;
        send(r == ShowResult::Failed ? "DISPLAYFAILEDINTER" : "HIDDENINTER");
    });
}

void HouseCSdk::load_rewarded_interstitial(const AdRequest& request) {
    cards_.load_reward_video(request);
    send(cards_.reward_video_ready() ? "LOADEDREWARDED" : "LOADFAILED");
}

void HouseCSdk::show_rewarded_interstitial() {
    std::weak_ptr<bool> alive = life_;
    cards_.show_reward_video([this, alive](ShowResult r) {
        if (alive.expired()) return;
        if (r == ShowResult::Failed) {
            send("DISPLAYFAILEDREWARDED");
            return;
        }
        // The reward must go out first: NetworkC answers the waiting show on whichever comes
        // first, and a close would count as skipped.
        if (r == ShowResult::Finished) send("REWARDAPPROVEDINFO|1");
        send("HIDDENREWARDED");
    });
}

}  // namespace ads
