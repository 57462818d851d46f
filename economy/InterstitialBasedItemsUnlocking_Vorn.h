#pragma once
// Shows an interstitial for the badge waiting on one and tells it "AdWatched"
// when the child has sat through it (closed or skipped). One per app: a second
// copy removes itself as it is created.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace gb {
class World;
}

class InterstitialBasedItemsUnlocking_Vorn : public gb::Script {
public:
    static inline gb::Ref<InterstitialBasedItemsUnlocking_Vorn> instance;
    // The badge waiting for its interstitial; a new request replaces it.
    static inline gb::Ref<gb::GameObject> callBackObjectForInter;
    // Ads sent through the video placement.
    static inline int videoInterCounter = 0;

    static void describe(gb::Describe<InterstitialBasedItemsUnlocking_Vorn>&) {}

    void on_created() override;

    // Needs no live instance: the ad service does the showing.
    static void CallAdToUnockItem(gb::World& world);
};
