// The service object: stored values over packaged ones, the remote update,
// the banner, the connectivity check that answers everyone.
#include <string>
#include <gtest/gtest.h>

#include "ads/AssignAdIds_Vorn.h"
#include "ads/CheckInternetConnectivity_Vorn.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/analytics.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;

// The three ids go into the store before start_service(), and each must come out at a different
// network: admobInterstial as the unit of a's first request, videoGameId as b's key and LovinID as
// c's key.
TEST(AdService, StoredIdsWinAndEveryRequestIsTaggedForChildren) {
    AdGame t;
    t.game.store().set_string("admobInterstial", "stored-inter");
    t.game.store().set_string("LovinID", "stored-key");
    t.game.store().set_string("videoGameId", "stored-game");
    t.remote.set("rates_us", std::string("https://store.test/glimmerbake"));
    t.start_service();
    AssignAdIds_Vorn* ids = AssignAdIds_Vorn::instance.get();
    ASSERT_NE(ids, nullptr);
    EXPECT_TRUE(ids->game_object().kept_across_loads());
    EXPECT_EQ(AssignAdIds_Vorn::_lovinid, "stored-key");
    EXPECT_EQ(t.b->key, "stored-game");
    EXPECT_EQ(t.c->key, "stored-key");
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_FALSE(t.a->requests.empty());
    EXPECT_EQ(t.a->requests.front().unit, "stored-inter");
    // The load count comes first because the loop over requests would pass without checking
    // anything if a network had recorded none.
    for (auto* n : {t.a, t.b, t.c}) {
        EXPECT_GE(n->count("load_interstitial") + n->count("load_video"), 1) << n->name();
        for (const auto& r : n->requests) EXPECT_TRUE(r.child_directed) << n->name() << " " << r.unit;
    }
    EXPECT_EQ(ids->rates_us, "https://store.test/glimmerbake");
}

TEST(AdService, ARemoteUpdateCounterThatIsNotHigherChangesNothing) {
    struct Case {
        int remote_counter;
        bool applied;
    };
    // The store holds 5, so 4 and 5 must be refused and 6 applied: an equal counter does not count
    // as new.
    const Case cases[] = {{4, false}, {5, false}, {6, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE("remote updateCounter " + std::to_string(k.remote_counter));
        AdGame t;
        gb::Store& s = t.game.store();
        s.set_int("updateCounter", 5);
        t.remote.set("updateCounter", k.remote_counter);
        t.remote.set("menu_ads_sequence", 2);
        t.remote.set("Show_CB", 1);
        t.remote.set("admobRewarded", std::string("remote-video"));
        t.start_service();
        // The extra 0.1 s carries the run past the update's delay. The refused cases wait as long,
        // so their unchanged values mean a refusal and not an update still to come.
        t.game.run_for(AssignAdIds_Vorn::kRemoteUpdateDelay + 0.1);
        EXPECT_EQ(s.get_int("updateCounter"), k.applied ? 6 : 5);
        EXPECT_EQ(s.has_key("menu_ads_sequence"), k.applied);
        EXPECT_EQ(AssignAdIds_Vorn::instance->sequence_of(Adspref::Menu), k.applied ? 2 : 0);
        EXPECT_EQ(s.get_string("admobRewarded"), k.applied ? "remote-video" : "");
        EXPECT_EQ(AssignAdIds_Vorn::instance->CB_Promotion, k.applied);
        // Values the document left out fall back to the packaged ones.
        EXPECT_EQ(s.get_int("show_banner", -1), k.applied ? 1 : -1);
    }
}

TEST(AdService, TheBannerComesOnlyWithTheRotationOnAndOnlyWhereAScreenAsks) {
    {
        AdGame t;  // "showAds" off (the packaged default)
        t.start_service();
        AssignAdIds_Vorn::instance->ShowBanner();
        t.game.run_for(5);
        EXPECT_FALSE(t.a->has_banner());
        EXPECT_EQ(t.a->count("create_banner standard 0"), 0);
    }
    {
        AdGame t;
        t.remote.set("showAds", true);
        // Type 2 must show up as "smart" in the network's log, while the game above, with no type
        // set, looks for "standard".
        t.game.store().set_int("banner_type", 2);
        t.start_service();
        t.game.run_for(AssignAdIds_Vorn::kBannerRetry + 0.1);
        ASSERT_TRUE(t.a->has_banner());
        EXPECT_EQ(t.a->count("create_banner smart 0"), 1);
        EXPECT_FALSE(t.a->banner_visible);  // not over the launch
        AssignAdIds_Vorn::instance->ShowBanner();
        EXPECT_TRUE(t.a->banner_visible);
        AssignAdIds_Vorn::instance->HideBanner();
        EXPECT_FALSE(t.a->banner_visible);
        t.game.run_for(3);
        EXPECT_EQ(t.a->count("create_banner smart 0"), 1);  // made once
        AssignAdIds_Vorn::instance->DestoryBanner();
        EXPECT_FALSE(t.a->has_banner());
        // After the banner was destroyed, a new request makes one that is visible at once, with no
        // ShowBanner() in between.
        AssignAdIds_Vorn::instance->RequestBanner();
        EXPECT_TRUE(t.a->banner_visible);
        for (const auto& r : t.a->requests) EXPECT_TRUE(r.child_directed);
    }
    {
        AdGame t;
        t.remote.set("showAds", true);
        // A stored show_banner of 0 keeps the banner away even though the rotation is on.
        t.game.store().set_int("show_banner", 0);
        t.start_service();
        t.game.run_for(3);
        EXPECT_FALSE(t.a->has_banner());
    }
}

TEST(ConnectivityCheck, WhileACheckRunsEveryNewCallerGetsTheSameAnswer) {
    struct Case {
        const char* name;
        bool finish;
        int ms;
        bool answer;
    };
    // The 120 ms ping does finish, yet its answer is no: a reply that takes too long counts as no
    // connection. The last case never finishes, so the time-out has to answer.
    const Case cases[] = {
        {"quick answer", true, 30, true},
        {"slow answer", true, 120, false},
        {"no answer before the time-out", false, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AdGame t;
        // Pings stay open until the test fills in their result below.
        t.probe.instant = false;
        t.start_service();
        auto* check = CheckInternetConnectivity_Vorn::_instance.get();
        ASSERT_NE(check, nullptr);
        std::vector<bool> first, second;
        check->CheckInternetConnection(
            [&](bool yes, const std::shared_ptr<gb::Ping>&) { first.push_back(yes); });
        t.game.frames(3);
        EXPECT_TRUE(check->busy);
        check->CheckInternetConnection(
            [&](bool yes, const std::shared_ptr<gb::Ping>&) { second.push_back(yes); });
        EXPECT_EQ(t.probe.pings.size(), 1u);  // one round trip for both
        if (k.finish) {
            t.probe.pings[0]->ms = k.ms;
            t.probe.pings[0]->finished = true;
        }
        t.game.run_for(4 * check->timeOut + 1);  // one frame time per 0.05 s wait
        // Comparing whole lists also proves that each caller was answered exactly once.
        EXPECT_EQ(first, std::vector<bool>{k.answer});
        EXPECT_EQ(second, std::vector<bool>{k.answer});
        EXPECT_FALSE(check->busy);
        EXPECT_EQ(check->tempTime, 0);
    }
}

TEST(ConnectivityCheck, AHiddenCheckStillAnswersItsCallers) {
    AdGame t;
    t.probe.instant = false;
    t.start_service();
    auto* check = CheckInternetConnectivity_Vorn::_instance.get();
    int answers = 0;
    // A yes adds 10 and a no adds 1, so a total of 1 means a single no; two would give 2.
    check->CheckInternetConnection(
        [&](bool yes, const std::shared_ptr<gb::Ping>&) { answers += yes ? 10 : 1; });
    // No frame runs after this, so hiding the object must itself answer the caller and clear busy.
    check->game_object().set_active(false);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(check->busy);
}

}  // namespace

TEST(AdService, EveryStartSendsTheRetentionEventOnce) {
    AdGame t;
    gb::RecordingAnalytics analytics;
    // Added before the service starts, since the event is sent during the start.
    t.game.world().add_system(analytics);
    t.start_service();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "Self Retention");
    ASSERT_EQ(analytics.events[0].entries.size(), 1u);
    EXPECT_EQ(analytics.events[0].entries[0].first, "AssignAdIds");
    EXPECT_LT(std::stod(analytics.events[0].entries[0].second), 1.0) << "the first day";
    // analytics is declared after t and so is destroyed first; the world must let go of it before
    // that.
    t.game.world().remove_system(analytics);
}
