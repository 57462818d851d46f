// Network C's string events: what each string means, what it does to the
// show that waits for it, and the guard on a rewarded load that keeps failing.
#include <gtest/gtest.h>

#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "ads/network_c_events.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "tests/ads/ad_game.h"

namespace {

using ads::CEventKind;
using ads_test::AdGame;
using ads_test::MessageLog;
using Got = std::vector<std::string>;

TEST(NetworkCEvents, EachStringIsOneEventOrNone) {
    // The amount defaults to 0, so rows for events that carry no number also check that the parser
    // leaves the amount at zero.
    struct Case {
        std::string text;
        std::optional<CEventKind> kind;
        double amount = 0;
    };
    // The reward token may have text before it, but what follows its bar must be a plain number:
    // 2.5 passes, while "1.", "1e9" and "-1" do not. The hidden tokens may sit inside longer text,
    // whereas LOADFAILED must be the whole string. Containing a token is not enough when the text
    // is too long, as with 300 letters in front, or holds a control or non-ASCII byte. The
    // explicit length 12 keeps the zero byte after the 11 letters of HIDDENINTER, which a plain
    // literal would lose.
    const Case cases[] = {
        {"REWARDAPPROVEDINFO|5", CEventKind::RewardApproved, 5},
        {"REWARDAPPROVEDINFO|2.5", CEventKind::RewardApproved, 2.5},
        {"ad:REWARDAPPROVEDINFO|1", CEventKind::RewardApproved, 1},
        {"REWARDAPPROVEDINFO", std::nullopt},
        {"REWARDAPPROVEDINFO|", std::nullopt},
        {"REWARDAPPROVEDINFO|-1", std::nullopt},
        {"REWARDAPPROVEDINFO|1e9", std::nullopt},
        {"REWARDAPPROVEDINFO|1.", std::nullopt},
        {"REWARDAPPROVEDINFO|five", std::nullopt},
        {"REWARDAPPROVEDINFO|1|coins", std::nullopt},
        {"REWARDAPPROVEDINFO|HIDDENINTER", std::nullopt},  // the reward token decides
        {"REWARDAPPROVEDINFO|99999999999999999", std::nullopt},
        {"HIDDENINTER", CEventKind::InterstitialHidden},
        {"ad-7 HIDDENINTER done", CEventKind::InterstitialHidden},
        {"HIDDENREWARDED", CEventKind::RewardedHidden},
        {"LOADFAILED", CEventKind::RewardedLoadFailed},
        {"LOADFAILED ", std::nullopt},  // exactly, not containing
        {"XLOADFAILED", std::nullopt},
        {"loadfailed", std::nullopt},
        {"LOADEDINTER", CEventKind::InterstitialLoaded},
        {"LOADINTERFAILED", CEventKind::InterstitialLoadFailed},
        {"LOADEDREWARDED", CEventKind::RewardedLoaded},
        {"DISPLAYFAILEDREWARDED", CEventKind::RewardedDisplayFailed},
        {"CLICKED", std::nullopt},
        {"", std::nullopt},
        {std::string(300, 'A') + "HIDDENINTER", std::nullopt},
        {"HIDDEN\nINTER", std::nullopt},
        {"HIDDENINTER\n", std::nullopt},
        {std::string("HIDDENINTER\0", 12), std::nullopt},
        {"HIDDENINTER\xc3\xa9", std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(ads::printable_c_event(k.text));
        std::string problem;
        auto e = ads::parse_c_event(k.text, problem);
        // This stops the case when the two sides disagree, so both optionals hold a value wherever
        // the branch below reads them.
        ASSERT_EQ(e.has_value(), k.kind.has_value());
        if (e) {
            EXPECT_EQ(e->kind, *k.kind);
            EXPECT_EQ(e->amount, k.amount);
            EXPECT_TRUE(problem.empty());
        } else {
            // A refused string must come with a reason, just as an accepted one must leave the
            // reason empty.
            EXPECT_FALSE(problem.empty());
        }
    }
    // Each byte that cannot be printed becomes one question mark, so the three bytes stay three
    // characters. Long text is cut: 100 letters become the first 64 and three dots.
    EXPECT_EQ(ads::printable_c_event("a\x01\xff"), "a??");
    EXPECT_EQ(ads::printable_c_event(std::string(100, 'x')), std::string(64, 'x') + "...");
}

// The game with network C over a scripted SDK, its video the only one.
struct CGame {
    // All networks are filled first, then A and B are emptied and asked to load again so that
    // their ready state follows the new flag. The logs and reports are cleared last, so a test
    // counts only what it causes itself.
    CGame() {
        t.remote.set("showAds", true);
        t.game.store().set_int("rewarded_ads_sequence", 2);  // C-B-A
        t.start_service();
        t.set_all_ready(true, true);
        t.a->video_available = t.b->video_available = false;
        t.a->load_reward_video({});
        t.b->load_reward_video({});
        t.clear_logs();
        t.errors.reports.clear();  // the two empty networks' load failures
    }
    // Each call makes a new listener and registers it before the request, since the request is
    // made on behalf of whoever is registered at that moment. The returned log belongs to the
    // game's world and must not be used after it.
    MessageLog& ask() {
        MessageLog& log = t.game.world().create("Asker").add<MessageLog>();
        WatchRewardedVideoAd_Vorn::callBackObject = log.game_object().ref();
        WatchRewardedVideoAd_Vorn::instance->CallRewardedAd();
        return log;
    }
    AdGame t{AdGame::Setup{.c_strings = true}};
};

TEST(NetworkCEvents, AShownVideoIsAnsweredByItsStringsOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> events;
        Got got;
        size_t reports;
    };
    // Only the first approval pays: the second finds no show waiting and becomes a report. An
    // unreadable approval is reported and leaves the show open, so the close after it still
    // answers as skipped. The two unknown strings make one report between them and leave the
    // caller without an answer.
    const Case cases[] = {
        {"watched", {"REWARDAPPROVEDINFO|1", "HIDDENREWARDED"}, {"VideoWatches"}, 0},
        {"closed early", {"HIDDENREWARDED"}, {"RewardedVideoSkipped"}, 0},
        {"could not show", {"DISPLAYFAILEDREWARDED"}, {"RewardedVideoFailed"}, 0},
        {"approved twice", {"REWARDAPPROVEDINFO|1", "REWARDAPPROVEDINFO|1"}, {"VideoWatches"}, 1},
        {"garbage, then closed",
         {"REWARDAPPROVEDINFO|lots", "\x01\x02", "HIDDENREWARDED"},
         {"RewardedVideoSkipped"},
         2},
        {"unknown strings", {"CLICKED", "DISPLAYEDREWARDED"}, {}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new game for each case starts the report count at zero and leaves no show waiting from
        // the case before.
        CGame c;
        MessageLog& log = c.ask();
        ASSERT_EQ(c.t.shown("show_video"), Got{"C"});
        EXPECT_TRUE(log.got.empty());  // nothing before the SDK speaks
        for (const auto& e : k.events) c.t.c_sdk->send(e);
        EXPECT_EQ(log.got, k.got);
        EXPECT_EQ(c.t.errors.reports.size(), k.reports);
        for (const auto& r : c.t.errors.reports) EXPECT_NE(r.message.find("network C"), std::string::npos);
        // The row with no answer is left out here, because its show has not ended and no further
        // load is expected of it.
        if (!k.got.empty()) {
            EXPECT_GE(c.t.c_sdk->count("load_video"), 1);  // the next one is asked for
        }
    }
}

// The listener is registered but no video is requested. Registration alone must not be enough to
// be paid: the approval ends up as one report and the listener hears nothing.
TEST(NetworkCEvents, AnApprovalNobodyAskedForPaysNobody) {
    CGame c;
    MessageLog& log = c.t.game.world().create("Asker").add<MessageLog>();
    WatchRewardedVideoAd_Vorn::callBackObject = log.game_object().ref();
    c.t.c_sdk->send("REWARDAPPROVEDINFO|1");
    EXPECT_TRUE(log.got.empty());
    EXPECT_EQ(c.t.errors.reports.size(), 1u);
}

// Since every load here fails at once, a retry straight from the failure would loop without end.
// The gap breaks that loop: however many failures arrive within it, one retry follows when it is
// over.
TEST(NetworkCEvents, ARewardedLoadThatKeepsFailingIsTriedAgainOncePerGap) {
    CGame c;
    ads_test::ScriptedCSdk& sdk = *c.t.c_sdk;
    sdk.video_available = false;
    sdk.fail_loads_at_once = true;                      // every load answers "LOADFAILED" at once
    c.t.game.run_for(ads::NetworkC::kReloadGap + 0.1);  // past the start's load
    sdk.log.clear();
    c.t.c_adapter->load_reward_video({});
    EXPECT_EQ(sdk.count("load_video"), 1);  // the failure at once did not load again at once
    for (int i = 0; i < 5; ++i) sdk.send("LOADFAILED");
    // One second before the gap ends the count is still 1, in spite of the five extra failures.
    // The next 1.1 s pass the end by 0.1 s and bring the second load, and one more full gap brings
    // the third.
    c.t.game.run_for(ads::NetworkC::kReloadGap - 1);
    EXPECT_EQ(sdk.count("load_video"), 1);
    c.t.game.run_for(1.1);
    EXPECT_EQ(sdk.count("load_video"), 2);  // one more, after the gap
    c.t.game.run_for(ads::NetworkC::kReloadGap);
    EXPECT_EQ(sdk.count("load_video"), 3);

    // A failure long after the last load is tried again at once.
    sdk.fail_loads_at_once = false;
    c.t.game.run_for(2 * ads::NetworkC::kReloadGap + 1);  // the last due retry, then a quiet gap
    sdk.log.clear();
    // The video is made available before the failure is sent, so the immediate retry succeeds and
    // the adapter ends up ready.
    sdk.video_available = true;
    sdk.send("LOADFAILED");
    EXPECT_EQ(sdk.count("load_video"), 1);
    EXPECT_TRUE(c.t.c_adapter->reward_video_ready());
}

// No show was started, so the closing string has no caller to answer. It must still cause one load
// and must not be reported as an error.
TEST(NetworkCEvents, AnInterstitialClosedWithNobodyWaitingPreloadsTheNext) {
    CGame c;
    c.t.c_sdk->interstitial_available = true;
    c.t.c_sdk->send("HIDDENINTER");
    EXPECT_EQ(c.t.c_sdk->count("load_interstitial"), 1);
    EXPECT_TRUE(c.t.c_adapter->interstitial_ready());
    EXPECT_TRUE(c.t.errors.reports.empty());
}

}  // namespace
