#pragma once
// Two places kept for later: a loading screen with a native ad and a
// cross-promotion "more games" strip. Each hides its own object at scene
// start and does nothing else, so they never show an empty frame.
#include "platform/engine/script.h"

class LoadScreenWithNativeAd_Vorn : public gb::Script {
public:
    static void describe(gb::Describe<LoadScreenWithNativeAd_Vorn>&) {}
    void on_start() override;
};

class MoreGamesForCrossPromo_Vorn : public gb::Script {
public:
    static void describe(gb::Describe<MoreGamesForCrossPromo_Vorn>&) {}
    void on_start() override;
};
