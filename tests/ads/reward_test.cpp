// Reward videos: the network orders and rotation, every caller answered by
// its own request, and the coins a finished video pays.
#include <gtest/gtest.h>

#include "ads/RewardVideoAdCaller_Vorn.h"
#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "economy/reward_video.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;
using ads_test::MessageLog;
using Shown = std::vector<std::string>;
using Got = std::vector<std::string>;

// Each call creates another object, so two askers in one test are separate listeners although they
// share a name. The world owns them, and the reference is good only while the game lives.
MessageLog& asker(AdGame& t) {
    return t.game.world().create("Asker").add<MessageLog>();
}

// The caller is registered in a static field just before the request. A later registration
// replaces it, so the two steps belong together.
void call_for(MessageLog& log) {
    WatchRewardedVideoAd_Vorn::callBackObject = log.game_object().ref();
    WatchRewardedVideoAd_Vorn::instance->CallRewardedAd();
}

TEST(RewardOrder, EachSequenceTriesItsNetworksInTurn) {
    struct Case {
        int sequence;
        bool a, b, c;
        Shown shown;
    };
    // The rows give the orders 0 as A-B-C, 1 as B-A-C, 2 as C-B-A and 3 as B-A-C again. These are
    // not the interstitial orders, where 0 goes A-C-B and 3 goes A-B-C, so the two tables cannot
    // be shared.
    const Case cases[] = {
        {0, true, true, true, {"A"}}, {0, false, true, true, {"B"}}, {0, false, false, true, {"C"}},
        {1, true, true, true, {"B"}}, {1, true, false, true, {"A"}}, {1, false, false, true, {"C"}},
        {2, true, true, true, {"C"}}, {2, true, true, false, {"B"}}, {2, true, false, false, {"A"}},
        {3, true, true, true, {"B"}}, {3, true, false, true, {"A"}}, {3, false, false, true, {"C"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("sequence " + std::to_string(k.sequence) + " ready " + std::to_string(k.a) +
                     std::to_string(k.b) + std::to_string(k.c));
        AdGame t;
        t.remote.set("showAds", true);
        t.game.store().set_int("rewarded_ads_sequence", k.sequence);
        t.start_service();
        t.a->video_available = k.a;
        t.b->video_available = k.b;
        t.c->video_available = k.c;
        // The flags take effect through a load. Clearing the log afterwards leaves only what the
        // request itself does.
        for (auto* n : {t.a, t.b, t.c}) n->load_reward_video({});
        t.clear_logs();
        MessageLog& log = asker(t);
        call_for(log);
        EXPECT_EQ(t.shown("show_video"), k.shown);
        EXPECT_EQ(log.got, Got{"VideoWatches"});
        EXPECT_TRUE(t.toasts.shown.empty());
    }
}

// All videos stay ready, so the first network tried is the one shown. The start moves on by one
// with each request and comes round again at the fourth, with one answer each time.
TEST(RewardOrder, RotationTriesBThenCThenAFirst) {
    AdGame t;
    t.remote.set("showAds", true);
    t.game.store().set_int("rewarded_ads_sequence", 10);
    t.start_service();
    t.set_all_ready(true, true);
    MessageLog& log = asker(t);
    Shown firsts;
    for (int i = 0; i < 4; ++i) {
        t.clear_logs();
        call_for(log);
        auto s = t.shown("show_video");
        ASSERT_EQ(s.size(), 1u);
        firsts.push_back(s[0]);
    }
    EXPECT_EQ(firsts, (Shown{"B", "C", "A", "B"}));
    EXPECT_EQ(log.got.size(), 4u);
}

TEST(RewardVideo, EveryWayItEndsAnswersTheCallerOnce) {
    struct Case {
        const char* name;
        bool online;
        int ping_ms;
        bool show_ads;
        bool any_video;
        Got got;
        std::vector<std::string> toasts;
        Shown shown;
    };
    // A slow connection shows its message even when A then plays a video, so a toast does not mean
    // failure. When A is empty on a slow connection, the slow message is the only one and no
    // second toast follows. Without a connection nothing is shown, although every video is ready.
    const Case cases[] = {
        {"no network", false, 20, true, true, {"RewardedVideoFailed"}, {"Sorry,No Internet Connection"}, {}},
        {"slow network tries A alone",
         true,
         150,
         true,
         true,
         {"VideoWatches"},
         {"Sorry, Internet Seems to be slow."},
         {"A"}},
        {"slow network, A empty",
         true,
         150,
         true,
         false,
         {"RewardedVideoFailed"},
         {"Sorry, Internet Seems to be slow."},
         {}},
        {"showAds off tries A alone", true, 20, false, true, {"VideoWatches"}, {}, {"A"}},
        {"showAds off, A empty",
         true,
         20,
         false,
         false,
         {"RewardedVideoFailed"},
         {"Sorry,No Video Available"},
         {}},
        {"no video anywhere",
         true,
         20,
         true,
         false,
         {"RewardedVideoFailed"},
         {"Sorry,No Video Available"},
         {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AdGame t;
        t.remote.set("showAds", k.show_ads);
        t.game.store().set_int("rewarded_ads_sequence", 1);  // B first when the rotation is on
        t.probe.ms = k.ping_ms;
        t.start_service();
        t.set_all_ready(true, k.any_video);
        // The connection is cut only after the service has started and the videos are loaded, so
        // the failure comes from the check made for this request.
        t.probe.online = k.online;
        MessageLog& log = asker(t);
        call_for(log);
        // The extra frames give a late second answer or toast time to appear. The exact
        // comparisons below would then fail.
        t.game.frames(3);
        EXPECT_EQ(log.got, k.got);
        EXPECT_EQ(t.toasts.shown, k.toasts);
        EXPECT_EQ(t.shown("show_video"), k.shown);
    }
}

TEST(RewardVideo, NetworkBsAnswerIsPassedOnAndASkipPaysNothingButIsHeard) {
    struct Case {
        ads::ShowResult answer;
        Got got;
    };
    const Case cases[] = {
        {ads::ShowResult::Finished, {"VideoWatches"}},
        {ads::ShowResult::Skipped, {"RewardedVideoSkipped"}},
        {ads::ShowResult::Failed, {"RewardedVideoFailed"}},
    };
    // B's answer is final. Even when B fails, the other ready networks are not tried, because the
    // log of shown videos holds B alone, and the player sees no toast.
    for (const auto& k : cases) {
        AdGame t;
        t.remote.set("showAds", true);
        t.game.store().set_int("rewarded_ads_sequence", 1);
        t.start_service();
        t.set_all_ready(true, true);
        t.b->video_answer = k.answer;
        MessageLog& log = asker(t);
        call_for(log);
        EXPECT_EQ(t.shown("show_video"), Shown{"B"});
        EXPECT_EQ(log.got, k.got);
        EXPECT_TRUE(t.toasts.shown.empty());
    }
}

TEST(RewardVideo, AResultBelongsToTheRequestThatAsked) {
    AdGame t;
    t.start_service();
    t.set_all_ready(true, true);
    // Holding the answer keeps the first video open, which leaves time to register someone else
    // before it ends.
    t.a->hold = true;
    MessageLog& first = asker(t);
    call_for(first);
    ASSERT_EQ(t.a->waiting(), 1u);
    // Someone else registers while the first child still watches.
    MessageLog& second = asker(t);
    WatchRewardedVideoAd_Vorn::callBackObject = second.game_object().ref();
    // The next video will not load: that failure is nobody's answer.
    t.a->video_available = false;
    // Delivering the result also asks for the next video, so availability had to be switched off
    // before this line. The finished video goes to the first asker. The load that then fails goes
    // to the error reports and not to the second asker, who is merely registered.
    t.a->deliver();
    EXPECT_EQ(first.got, Got{"VideoWatches"});
    EXPECT_TRUE(second.got.empty());
    EXPECT_EQ(t.a->count("load_video"), 1);
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_EQ(t.errors.reports[0].note, "function not set");
}

TEST(RewardVideo, TheLockBadgesVideosGoThroughTheSameDispatcher) {
    AdGame t;
    t.remote.set("showAds", true);
    t.game.store().set_int("rewarded_ads_sequence", 2);  // C first
    t.start_service();
    t.set_all_ready(true, true);
    MessageLog& badge = asker(t);
    // The asking object is passed in directly here, and the test sets no callback itself. C shown
    // first proves that the stored order applies to this path too.
    reward_video::request(t.game.world(), badge.game_object());
    EXPECT_EQ(t.shown("show_video"), Shown{"C"});
    EXPECT_EQ(badge.got, Got{"VideoWatches"});
}

// The coin shop's video button on the real menu scene, networks scripted.
struct MenuWithVideoButton {
    // The stored values are written before the scene loads, so the menu starts with 100 coins and
    // the consent already given. The networks are filled before the shop opens, and one second
    // passes after the tap before a test uses the pop-up.
    MenuWithVideoButton() {
        t.remote.set("showAds", true);
        t.game.store().set_int("rewarded_ads_sequence", 1);
        t.game.store().set_int("TotalCoin", 100);
        t.game.store().set_int("privacy", 1);  // consent given before
        EXPECT_TRUE(t.game.load("MainMene")) << t.game.world().scenes().last_error();
        t.game.frames(2);
        t.set_all_ready(true, true);
        EXPECT_TRUE(t.game.tap("Canvas/CoinBar/CoinBarButton"));
        t.game.run_for(1.0);
    }
    // The shop must already be open. The first tap opens the confirmation, and a frame must pass
    // before its Yes button can be tapped. False means that one of the two buttons could not be
    // tapped.
    bool ask() {
        if (!t.game.tap("ShopLayer/CoinShopPopUp/WatchVideo")) return false;
        t.game.frame();
        return t.game.tap("ShopLayer/VideoConfirm/Yes");
    }
    int coins() { return t.game.store().get_int("TotalCoin"); }
    AdGame t;
};

// The balance goes from 100 to 120 to 140. In the second round the answer is held and delivered
// twice, but only the first delivery finds a waiting show, so 20 coins are added and not 40.
TEST(RewardButton, AFinishedVideoPaysTwentyCoinsOncePerVideo) {
    MenuWithVideoButton m;
    ASSERT_TRUE(m.ask());
    m.t.game.frames(2);
    EXPECT_EQ(m.coins(), 120);
    EXPECT_FALSE(m.t.game.find("ShopLayer/VideoConfirm"));  // the pop-up closed
    m.t.b->hold = true;
    ASSERT_TRUE(m.ask());
    m.t.b->deliver();
    m.t.b->deliver();  // nothing more is held: one video, one payment
    m.t.game.frames(2);
    EXPECT_EQ(m.coins(), 140);
}

TEST(RewardButton, ASkippedVideoPaysNothingAndClosesThePopUp) {
    MenuWithVideoButton m;
    // The answer is set before asking because the video is not held and ends as soon as it is
    // shown. The skip must close the pop-up as a finished video does, but leave the balance at
    // 100.
    m.t.b->video_answer = ads::ShowResult::Skipped;
    ASSERT_TRUE(m.ask());
    m.t.game.frames(2);
    EXPECT_EQ(m.coins(), 100);
    EXPECT_FALSE(m.t.game.find("ShopLayer/VideoConfirm"));
    EXPECT_TRUE(m.t.toasts.shown.empty());
}

TEST(RewardButton, WithoutANetworkTheButtonSaysSoAndOpensNothing) {
    MenuWithVideoButton m;
    // The menu was set up with a connection, so what is tested is the check made when the button
    // is tapped. It comes before the confirmation, which must therefore not appear.
    m.t.probe.online = false;
    ASSERT_TRUE(m.t.game.tap("ShopLayer/CoinShopPopUp/WatchVideo"));
    m.t.game.frame();
    EXPECT_EQ(m.t.toasts.shown, std::vector<std::string>{"No, Network Available"});
    EXPECT_FALSE(m.t.game.find("ShopLayer/VideoConfirm"));
}

TEST(RewardButton, RewardTwoOpensTheCakeRecipeChoice) {
    AdGame t;
    t.start_service();
    t.set_all_ready(true, true);
    auto& button = t.game.world().create("Button").add<RewardVideoAdCaller_Vorn>();
    // The button is called directly with the value 2, without a tap or a scene around it. After
    // one frame the test looks at which scene was last requested, and does not depend on that
    // scene having loaded.
    button.RewardInteger = 2;
    button.CallRewardedVideo();
    t.game.frame();
    EXPECT_EQ(t.game.world().scenes().last_requested(), "Cake_selection");
}

}  // namespace
