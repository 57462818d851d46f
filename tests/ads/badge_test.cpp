// A lock badge that opens after an interstitial opens from its own request
// only: another placement's interstitial closing while it waits leaves it
// locked, on network A and on network C's strings alike.
#include <gtest/gtest.h>

#include "ads/AssignAdIds_Vorn.h"
#include "economy/DestroyableInterstitialAdCaller_Vorn.h"
#include "economy/InterstitialBasedItemsUnlocking_Vorn.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;
using Shown = std::vector<std::string>;

struct BadgeGame {
    BadgeGame() {
        t.remote.set("showAds", true);
        t.start_service();
        t.set_all_ready(true, true);
        t.clear_logs();
    }
    ~BadgeGame() { InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.reset(); }

    // An item with its button, locked by a badge.
    DestroyableInterstitialAdCaller_Vorn& badge(const std::string& item_name) {
        gb::GameObject& item = t.game.world().create(item_name);
        item.add<gb::Button>();
        gb::GameObject& b = t.game.world().create(item_name + "Badge", &item);
        auto& script = b.add<DestroyableInterstitialAdCaller_Vorn>();
        t.game.frame();
        EXPECT_FALSE(open(item_name));
        return script;
    }
    bool open(const std::string& item_name) {
        t.game.frame();
        gb::GameObject* item = t.game.find(item_name);
        return item && item->get<gb::Button>()->interactable &&
               !t.game.find(item_name + "/" + item_name + "Badge");
    }
    void waits(DestroyableInterstitialAdCaller_Vorn& b) {
        InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter = b.game_object().ref();
    }
    AdGame t{AdGame::Setup{.c_strings = true}};
};

TEST(InterstitialBadge, APlacementsAdClosingLeavesAWaitingBadgeLocked) {
    BadgeGame g;
    auto& badge = g.badge("Cupcake");
    // A badge left waiting (its request never reached a network), then two
    // placements' ads, on A and on C, seen to their end.
    g.waits(badge);
    g.t.game.store().set_int("menu_ads_sequence", 3);  // A first
    g.t.pulse(g.t.placement(true));
    EXPECT_EQ(g.t.shown("show_interstitial"), Shown{"A"});
    EXPECT_FALSE(g.open("Cupcake"));

    for (auto* n : {g.t.a, g.t.b}) {
        n->interstitial_available = false;
        n->load_interstitial({});
    }
    g.t.game.store().set_int("menu_ads_sequence", 2);  // C first
    g.t.clear_logs();
    g.t.game.frame();  // the next break
    g.t.pulse(g.t.placement(true));
    EXPECT_EQ(g.t.shown("show_interstitial"), Shown{"C"});
    g.t.c_sdk->send("HIDDENINTER");
    EXPECT_FALSE(g.open("Cupcake"));
    EXPECT_EQ(InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.get(), &badge.game_object());

    // Its own ad opens it (A and B have none: network C, by its string).
    g.t.clear_logs();
    badge.CallInterstiatialAdForReward();
    EXPECT_EQ(g.t.shown("show_interstitial"), Shown{"C"});
    EXPECT_FALSE(g.open("Cupcake"));
    g.t.c_sdk->send("HIDDENINTER");
    EXPECT_TRUE(g.open("Cupcake"));
    EXPECT_FALSE(InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter);
}

TEST(InterstitialBadge, TheAnswerGoesToTheBadgeThatAskedWhoeverAsksMeanwhile) {
    BadgeGame g;
    auto& first = g.badge("Cupcake");
    auto& second = g.badge("Cookie");
    g.t.a->hold = true;  // the child is still watching
    first.CallInterstiatialAdForReward();
    ASSERT_EQ(g.t.shown("show_interstitial"), Shown{"A"});
    second.CallInterstiatialAdForReward();  // no second ad over the first
    EXPECT_EQ(g.t.shown("show_interstitial"), Shown{"A"});
    EXPECT_EQ(g.t.toasts.shown.size(), 1u);
    g.t.a->deliver();
    EXPECT_TRUE(g.open("Cupcake"));
    EXPECT_FALSE(g.open("Cookie"));
}

}  // namespace
