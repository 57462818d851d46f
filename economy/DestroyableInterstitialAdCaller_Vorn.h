#pragma once
// A lock badge on a tappable item (its parent) that opens after the child has
// sat through an interstitial, for the current visit of the scene only. A
// non-zero value stored under the badge's name opens it at once.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

enum class InterstitialAdType { TempUnlock = 0, PermanentUnlock = 1 };

class DestroyableInterstitialAdCaller_Vorn : public gb::Script {
public:
    int interstitialAdType = 0;  // an InterstitialAdType; TempUnlock again on every show

    static void describe(gb::Describe<DestroyableInterstitialAdCaller_Vorn>& d) {
        d.field("interstitialAdType", &DestroyableInterstitialAdCaller_Vorn::interstitialAdType)
            .method("CallInterstiatialAdForReward", &DestroyableInterstitialAdCaller_Vorn::CallInterstiatialAdForReward)
            .method("AdWatched", &DestroyableInterstitialAdCaller_Vorn::AdWatched);
    }

    void on_shown() override;
    void CallInterstiatialAdForReward();
    void AdWatched();
};
