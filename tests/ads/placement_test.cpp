// Interstitial placements: the network orders, the Selection/Menu counter,
// "showAds" off, one ad per break, never at launch.
#include <gtest/gtest.h>

#include "ads/AdsCaller_Vorn.h"
#include "ads/AssignAdIds_Vorn.h"
#include "ads/interstitial_placement.h"
#include "platform/engine/store.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;
using Shown = std::vector<std::string>;

TEST(InterstitialOrder, EachSequenceTriesItsNetworksInTurn) {
    struct Case {
        int sequence;
        bool a, b, c;  // which networks have an interstitial ready
        Shown shown;
        bool c_asked_to_preload;
    };
    // Read together, the rows give the orders: 0 is A-C-B, 1 is B-A-C, 2 is C-A-B and 3 is A-B-C,
    // while 7 shows nothing and loads nothing. C is asked to preload when its turn comes and it is
    // empty. With sequence 0 and only B ready, A is passed, C is found empty and asked to load,
    // and B is shown.
    const Case cases[] = {
        {0, true, true, true, {"A"}, false},   {0, false, true, true, {"C"}, false},
        {0, false, true, false, {"B"}, true},  {0, false, false, false, {}, true},
        {1, true, true, true, {"B"}, false},   {1, true, false, true, {"A"}, false},
        {1, false, false, true, {"C"}, false}, {1, false, false, false, {}, true},
        {2, true, true, true, {"C"}, false},   {2, true, true, false, {"A"}, true},
        {2, false, true, false, {"B"}, true},  {3, true, true, true, {"A"}, false},
        {3, false, true, true, {"B"}, false},  {3, false, false, true, {"C"}, false},
        {3, false, false, false, {}, true},    {7, true, true, true, {}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("sequence " + std::to_string(k.sequence) + " ready " + std::to_string(k.a) +
                     std::to_string(k.b) + std::to_string(k.c));
        AdGame t;
        t.a->interstitial_available = k.a;
        t.b->interstitial_available = k.b;
        t.c->interstitial_available = k.c;
        // Availability takes effect through a load, so each network loads after its flag is set.
        // Those loads are then cleared from the log, or C would seem to have been asked to preload
        // in every row.
        for (auto* n : {t.a, t.b, t.c}) {
            n->load_interstitial({});
            n->hold = true;  // still on screen: no reload after it yet
        }
        t.clear_logs();
        ads::try_interstitial_order(t.layer, k.sequence);
        EXPECT_EQ(t.shown("show_interstitial"), k.shown);
        EXPECT_EQ(t.c->count("load_interstitial") > 0, k.c_asked_to_preload);
    }
}

// The two places are given different first networks, so the network that was shown tells which
// place the break used.
TEST(InterstitialPlacement, PlacesGoSelectionSelectionMenuAndLevelEndsAlwaysMenu) {
    AdGame t;
    t.remote.set("showAds", true);
    t.game.store().set_int("menu_ads_sequence", 3);       // A first
    t.game.store().set_int("selection_ads_sequence", 1);  // B first
    t.start_service();
    t.set_all_ready(true, true);
    gb::GameObject& caller = t.placement();
    Shown seen;
    for (int i = 0; i < 6; ++i) {
        t.clear_logs();
        t.pulse(caller);
        auto s = t.shown("show_interstitial");
        ASSERT_EQ(s.size(), 1u) << "break " << i;
        seen.push_back(s[0]);
    }
    // Selection starts with B and Menu with A, so two Selection breaks and one Menu break read B,
    // B, A, and the pattern then repeats. The six breaks leave the counter at 7.
    EXPECT_EQ(seen, (Shown{"B", "B", "A", "B", "B", "A"}));
    EXPECT_EQ(AssignAdIds_Vorn::instance->adsCounterNew, 7);

    // Level ends use the Menu order each time and leave the counter at 7, so they do not shift the
    // rhythm of the other breaks.
    gb::GameObject& level_end = t.placement(true);
    for (int i = 0; i < 3; ++i) {
        t.clear_logs();
        t.pulse(level_end);
        EXPECT_EQ(t.shown("show_interstitial"), Shown{"A"});
    }
    EXPECT_EQ(AssignAdIds_Vorn::instance->adsCounterNew, 7);
}

// The stored order would start with B, and B is ready in every row. Showing A, or nothing when A
// is empty, therefore proves that the order was not used and that no other network stepped in.
TEST(InterstitialPlacement, WithoutTheRotationOrASlowNetworkOnlyNetworkATries) {
    struct Case {
        const char* name;
        bool show_ads;
        int ping_ms;
        bool a_ready;
        Shown shown;
    };
    const Case cases[] = {
        {"showAds off, A ready", false, 20, true, {"A"}},
        {"showAds off, A empty", false, 20, false, {}},
        {"slow network, A ready", true, 150, true, {"A"}},
        {"slow network, A empty", true, 150, false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AdGame t;
        t.remote.set("showAds", k.show_ads);
        t.probe.ms = k.ping_ms;
        t.game.store().set_int("selection_ads_sequence", 1);
        t.start_service();
        t.set_all_ready(true, true);
        // A is loaded again with its own flag after everything was filled. B and C stay ready,
        // which gives the empty rows their meaning.
        t.a->interstitial_available = k.a_ready;
        t.a->load_interstitial({});
        t.clear_logs();
        gb::GameObject& caller = t.placement();
        t.pulse(caller);
        EXPECT_EQ(t.shown("show_interstitial"), k.shown);
        EXPECT_TRUE(t.toasts.shown.empty());  // interstitials never toast
    }
}

TEST(InterstitialPlacement, SplashPlacementsAndNoNetworkShowNothing) {
    AdGame t;
    t.remote.set("showAds", true);
    t.start_service();
    t.set_all_ready(true, true);
    gb::GameObject& splash = t.placement();
    splash.get<AdsCaller_Vorn>()->isSplash = true;
    t.pulse(splash);
    EXPECT_TRUE(t.shown("show_interstitial").empty());
    // No ping was sent either, so a splash placement gives up before it checks the connection, not
    // because of the check's answer.
    EXPECT_TRUE(t.probe.pings.empty());

    // The connection goes only after the service has started and the ads are loaded. Nothing is
    // shown although every network has an ad ready, and the player gets no message about it.
    t.probe.online = false;
    gb::GameObject& caller = t.placement();
    t.pulse(caller);
    EXPECT_TRUE(t.shown("show_interstitial").empty());
    EXPECT_TRUE(t.toasts.shown.empty());
}

TEST(InterstitialPlacement, ABreakWithTwoTriggersInOneFrameShowsOneAd) {
    AdGame t;
    t.remote.set("showAds", true);
    t.start_service();
    t.set_all_ready(true, true);
    gb::GameObject& caller = t.placement(true);
    // Switching the caller on and off with no frame between puts its trigger in the same frame as
    // the direct request below. Only one of the two may lead to an ad.
    caller.set_active(true);
    caller.set_active(false);
    t.layer.show_interstitial();  // the next button's own request, same frame
    t.game.frame();
    EXPECT_EQ(t.shown("show_interstitial").size(), 1u);
}

// All networks are ready in both rounds, so the switch alone decides. This request differs from a
// placement, which still tries A when the switch is off.
TEST(InterstitialPlacement, HomeButtonsAskOnlyWhenTheRotationIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "showAds on" : "showAds off");
        AdGame t;
        t.remote.set("showAds", on);
        t.start_service();
        t.set_all_ready(true, true);
        t.layer.show_interstitial();
        EXPECT_EQ(t.shown("show_interstitial").size(), on ? 1u : 0u);
    }
}

}  // namespace

namespace {

// The lock badges' interstitials: mostly A-B-C, every third ad the video
// networks first, taking turns; the badge hears "AdWatched" once it was seen.
TEST(InterstitialUnlock, BadgesGoThroughTheLayerInTheirOwnOrder) {
    AdGame t;
    t.start_service();
    t.set_all_ready(true, true);
    Shown firsts;
    std::vector<gb::AdResult> results;
    for (int i = 0; i < 6; ++i) {
        t.clear_logs();
        t.layer.show_interstitial_then([&](gb::AdResult r) { results.push_back(r); });
        auto s = t.shown("show_interstitial");
        ASSERT_EQ(s.size(), 1u);
        firsts.push_back(s[0]);
    }
    // The third and sixth ads start with a video network, C the first time and B the second, and
    // the other four start with A. Each request is answered once, so six requests give six
    // results.
    EXPECT_EQ(firsts, (Shown{"A", "A", "C", "A", "A", "B"}));
    EXPECT_EQ(results, std::vector<gb::AdResult>(6, gb::AdResult::Finished));

    // Only the interstitials are emptied and the videos stay ready. The caller must still get its
    // one NotLoaded answer, since a video does not stand in for an interstitial.
    t.set_all_ready(false, true);
    results.clear();
    t.layer.show_interstitial_then([&](gb::AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<gb::AdResult>{gb::AdResult::NotLoaded});
}

}  // namespace
