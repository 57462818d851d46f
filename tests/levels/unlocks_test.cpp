// Items opened by coins or by ads, answered by a scripted ad network.
#include <gtest/gtest.h>

#include <string>

#include "economy/InterstitialBasedItemsUnlocking_Vorn.h"
#include "economy/reward_video.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"
#include "tests/levels/levels_game.h"

namespace {

using levels_test::LevelsGame;

const std::filesystem::path kFixtures = std::filesystem::path(GB_SOURCE_DIR) / "tests/levels/scenes";

// The unlock scene with a scripted network and a toast display swapped in.
struct Unlocks {
    // Declared first, so the game is destroyed after ads and toasts. The destructor therefore has
    // to take both out of the world itself.
    LevelsGame m{kFixtures};
    gb::ScriptedAdService ads;
    gb::RecordingToasts toasts;

    Unlocks() { install(); }
    ~Unlocks() {
        // These statics are not covered by reset_statics. They are cleared here so that a pending
        // request or an old badge does not reach the next test.
        reward_video::reset();
        InterstitialBasedItemsUnlocking_Vorn::instance.reset();
        InterstitialBasedItemsUnlocking_Vorn::callBackObjectForInter.reset();
        uninstall();
    }
    void install() {
        // The game's own ad service leaves first, so requests reach the scripted one. Each new
        // game brings its own, which is why restart runs this again.
        m.g().world().remove_system(m.g().ads());
        m.g().world().add_system(ads);
        m.g().world().add_system(toasts);
    }
    void uninstall() {
        m.g().world().remove_system(ads);
        m.g().world().remove_system(toasts);
    }
    // A new run of the app on the same store.
    void restart() {
        // Must come before the restart, which destroys the world these systems are in. The same
        // ads and toasts then join the new world, so their settings and records carry on.
        uninstall();
        m.restart();
        install();
    }
    gb::Game& g() { return m.g(); }
    bool load() {
        if (!g().load("unlocks")) return false;
        g().frames(2);
        return true;
    }
    // Also inside a hidden pop-up: `path` from a root object.
    gb::GameObject* at(const std::string& path) {
        // For "PopUps/VideoPopUp/Texts" the root is "PopUps" and the rest goes to find_child,
        // which also reaches hidden objects. Without a slash the whole path names the root, and
        // that is returned.
        const auto slash = path.find('/');
        gb::GameObject* root = g().find(path.substr(0, slash));
        gb::GameObject* o = root && slash != std::string::npos ? root->find_child(path.substr(slash + 1)) : root;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    std::string text(const std::string& path) {
        gb::GameObject* o = at(path);
        // A missing object has already failed the test inside at, so the empty text just lets it
        // run on to its other checks.
        return o ? o->get<gb::Text>()->text : "";
    }
    // A locked item is switched off through its Area if it has one, otherwise through its Button.
    // The item itself must be visible, since find does not return hidden objects.
    bool item_free(const char* name) {
        gb::GameObject* o = g().find(name);
        if (auto* area = o->get<gb::Area>()) return area->enabled();
        return o->get<gb::Button>()->interactable;
    }
    // Unlocking shows in the name of the method the button calls, so this tells what the next tap
    // would do.
    std::string entry_method(const char* name) { return g().find(name)->get<gb::Button>()->method; }
    int store(const std::string& key) { return g().store().get_int(key); }
};

// The total key counts down the videos still to watch, 3, 2, 1, while the item key stays 0 until
// the last one. Opening also rebinds the door from the pop-up to LoadMomDress, and the restart
// shows that this is rebuilt from the store.
TEST(LockedItem, ThreeVideosOpenItAndItStaysOpenAfterARestart) {
    Unlocks u;
    ASSERT_TRUE(u.load());
    EXPECT_EQ(u.store("VideoDoorItem"), 0);
    EXPECT_EQ(u.store("VideoDoorItemtotalVideo"), 3);
    EXPECT_EQ(u.text("PopUps/VideoPopUp/Texts/VideoTextA"), "Watch   3");
    EXPECT_EQ(u.entry_method("VideoDoor"), "OpenWatchVideoPopUp");
    ASSERT_TRUE(u.g().tap("VideoDoor"));
    ASSERT_TRUE(u.g().find("VideoPopUp"));
    // Gives the panel time to grow to full size before its button is tapped.
    u.g().run_for(1.1);
    EXPECT_FLOAT_EQ(u.g().find("VideoPanel")->scale().x, 1);
    for (int watched = 1; watched <= 2; ++watched) {
        ASSERT_TRUE(u.g().tap("Watch"));
        EXPECT_EQ(u.store("VideoDoorItemtotalVideo"), 3 - watched);
        // The spacing differs from the first text: "Watch   3" becomes "Watch  2  ". The
        // comparison is exact, so both forms matter.
        EXPECT_EQ(u.text("PopUps/VideoPopUp/Texts/VideoTextA"), "Watch  " + std::to_string(3 - watched) + "  ");
        EXPECT_EQ(u.store("VideoDoorItem"), 0);
    }
    ASSERT_TRUE(u.g().tap("Watch"));
    EXPECT_EQ(u.store("VideoDoorItem"), 1);
    EXPECT_EQ(u.g().find("VideoPopUp"), nullptr);
    EXPECT_EQ(u.g().find("VideoDoorLock"), nullptr);
    EXPECT_EQ(u.entry_method("VideoDoor"), "LoadMomDress");
    EXPECT_EQ(u.ads.count("show_reward_video"), 3);

    u.restart();
    ASSERT_TRUE(u.load());
    EXPECT_EQ(u.entry_method("VideoDoor"), "LoadMomDress");
    ASSERT_TRUE(u.g().tap("VideoDoor"));
    EXPECT_EQ(u.g().world().scenes().last_requested(), "Cake_selection");
}

TEST(LockedItem, SkippedOrFailedVideosNeverCount) {
    struct Case {
        gb::AdResult answer;
        bool loaded;
        bool toast;
    };
    // In the third row nothing is loaded, so its Finished answer is never used and the request
    // counts as a failure.
    for (Case c : {Case{gb::AdResult::Skipped, true, false}, Case{gb::AdResult::Failed, true, true},
                   Case{gb::AdResult::Finished, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Unlocks u;
        u.ads.video_answer = c.answer;
        u.ads.video_loaded = c.loaded;
        ASSERT_TRUE(u.load());
        ASSERT_TRUE(u.g().tap("VideoDoor"));
        ASSERT_TRUE(u.g().tap("Watch"));
        EXPECT_EQ(u.store("VideoDoorItemtotalVideo"), 3);
        EXPECT_EQ(u.store("VideoDoorItem"), 0);
        // A failure answers the child and closes the pop-up; a skip leaves it open to try again.
        EXPECT_EQ(u.toasts.shown.size(), c.toast ? 1u : 0u);
        EXPECT_EQ(u.g().find("VideoPopUp") == nullptr, c.toast);
        // Checks the failure rows: there ItemLocker's area must be off once the pop-up has closed.
        // After a skip the expression is false whatever the area's state.
        EXPECT_FALSE(u.g().find("ItemLocker")->get<gb::Area>()->enabled() && c.toast);
    }
}

TEST(LockedItem, CoinItemNeedsTheWholePrice) {
    // 49 is one coin short and must change nothing, 50 is the exact price and leaves 0.
    for (int coins : {49, 50}) {
        SCOPED_TRACE(coins);
        Unlocks u;
        u.g().store().set_int("TotalCoin", coins);
        ASSERT_TRUE(u.load());
        EXPECT_EQ(u.text("PopUps/CoinPopUp/Texts/CoinTextA"), "Unlock   With   50");
        EXPECT_EQ(u.text("PopUps/CoinPopUp/Texts/CoinTextB"), "Coins");
        ASSERT_TRUE(u.g().tap("CoinDoor"));
        ASSERT_TRUE(u.g().tap("Buy"));
        const bool paid = coins == 50;
        EXPECT_EQ(u.store("TotalCoin"), paid ? 0 : 49);
        EXPECT_EQ(u.store("CoinDoorItem"), paid ? 1 : 0);
        EXPECT_EQ(u.g().find("CoinPopUp") != nullptr, !paid) << "too few coins: the pop-up stays open";
        EXPECT_EQ(u.entry_method("CoinDoor"), paid ? "LoadMomDress" : "OpenWatchVideoPopUp");
        // The pop-up is hidden once paid, so the button is reached by path. It must be off by
        // then, so that an item already bought cannot be paid for with a video too.
        EXPECT_EQ(u.at("PopUps/CoinPopUp/Texts/Video")->get<gb::Button>()->interactable, !paid);
    }
}

TEST(RewardBadge, TemporaryRelocksOnReloadPermanentDoesNot) {
    Unlocks u;
    ASSERT_TRUE(u.load());
    EXPECT_FALSE(u.item_free("TempItem"));
    EXPECT_FALSE(u.item_free("PermItem"));
    ASSERT_TRUE(u.g().tap("TempBadge"));
    u.g().frame();
    EXPECT_TRUE(u.item_free("TempItem"));
    EXPECT_EQ(u.g().find("TempBadge"), nullptr);
    // The permanent badge asks first; its yes button asks for the video.
    ASSERT_TRUE(u.g().tap("PermBadge"));
    // Still 1 from TempBadge: tapping the permanent badge has opened the question but not yet
    // asked for a video.
    EXPECT_EQ(u.ads.count("show_reward_video"), 1);
    ASSERT_TRUE(u.g().find("Confirm"));
    ASSERT_TRUE(u.g().tap("ConfirmYes"));
    u.g().frame();
    EXPECT_EQ(u.g().find("Confirm"), nullptr);
    EXPECT_TRUE(u.item_free("PermItem"));
    // The permanent badge stores its unlock under its own object name, which is what the reload
    // below finds.
    EXPECT_EQ(u.store("PermBadge"), 1);

    // Reloads the scene in the same game. TempItem locks again with its badge back, so its unlock
    // lasted no longer than the scene.
    ASSERT_TRUE(u.load());
    EXPECT_FALSE(u.item_free("TempItem"));
    EXPECT_NE(u.g().find("TempBadge"), nullptr);
    EXPECT_TRUE(u.item_free("PermItem"));
    EXPECT_EQ(u.g().find("PermBadge"), nullptr);
}

TEST(RewardBadge, CountBadgeShowsEachVideoAndOpensOnTheLast) {
    Unlocks u;
    ASSERT_TRUE(u.load());
    EXPECT_EQ(u.text("Count"), "0/3");
    EXPECT_FALSE(u.item_free("CountItem"));
    // The first two videos move the label but leave the item locked. The third is tapped after the
    // loop, because it removes the badge.
    for (const char* shown : {"1/3", "2/3"}) {
        ASSERT_TRUE(u.g().tap("CountBadge"));
        EXPECT_EQ(u.text("Count"), shown);
        EXPECT_FALSE(u.item_free("CountItem"));
    }
    ASSERT_TRUE(u.g().tap("CountBadge"));
    u.g().frame();
    EXPECT_EQ(u.g().find("CountBadge"), nullptr);
    EXPECT_TRUE(u.item_free("CountItem"));
    ASSERT_TRUE(u.load());
    EXPECT_EQ(u.g().find("CountBadge"), nullptr) << "opened at once on later visits";
    EXPECT_TRUE(u.item_free("CountItem"));
}

TEST(RewardBadge, NoNetworkOrNoVideoAnswersWithAToast) {
    Unlocks u;
    ASSERT_TRUE(u.load());
    // Offline and nothing loaded are set up one at a time, because each has a message of its own.
    // The order of the taps fixes the order of the toasts.
    u.ads.is_online = false;
    ASSERT_TRUE(u.g().tap("TempBadge"));
    u.ads.is_online = true;
    u.ads.video_loaded = false;
    ASSERT_TRUE(u.g().tap("TempBadge"));
    ASSERT_EQ(u.toasts.shown.size(), 2u);
    EXPECT_EQ(u.toasts.shown[0], "No, Network Available");
    EXPECT_EQ(u.toasts.shown[1], "Rewarded Video Ad Failed");
    EXPECT_FALSE(u.item_free("TempItem"));
}

TEST(RewardBadge, AnAnswerAfterTheSceneWasLeftIsDropped) {
    Unlocks u;
    u.ads.hold = true;
    ASSERT_TRUE(u.load());
    ASSERT_TRUE(u.g().tap("CountBadge"));
    ASSERT_EQ(u.ads.waiting(), 1u);
    // Loading again replaces the badge that asked while its answer is still waiting. The late
    // answer must not count for the new badge, which has the same name and the same store key.
    ASSERT_TRUE(u.load());
    u.ads.deliver();
    u.g().frame();
    EXPECT_EQ(u.store("CountBadge"), 0);
    EXPECT_EQ(u.text("Count"), "0/3");
}

TEST(InterstitialBadge, OpensForThisVisitOnly) {
    struct Case {
        gb::AdResult answer;
        bool opens;
    };
    // Unlike a reward video, a skipped interstitial still opens the item. A failure alone keeps it
    // locked and shows a toast.
    for (Case c : {Case{gb::AdResult::Finished, true}, Case{gb::AdResult::Skipped, true}, Case{gb::AdResult::Failed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Unlocks u;
        u.ads.interstitial_answer = c.answer;
        ASSERT_TRUE(u.load());
        EXPECT_FALSE(u.item_free("InterItem"));
        ASSERT_TRUE(u.g().tap("InterBadge"));
        u.g().frame();
        EXPECT_EQ(u.item_free("InterItem"), c.opens);
        EXPECT_EQ(u.toasts.shown.size(), c.opens ? 0u : 1u);
        ASSERT_TRUE(u.load());
        // Locked again after the reload, even in the cases that opened it.
        EXPECT_FALSE(u.item_free("InterItem"));
    }
}

TEST(InterstitialBadge, NothingToShowOrNoNetworkIsToldToTheChild) {
    Unlocks u;
    ASSERT_TRUE(u.load());
    u.ads.interstitial_loaded = false;
    ASSERT_TRUE(u.g().tap("InterBadge"));
    u.ads.is_online = false;
    ASSERT_TRUE(u.g().tap("InterBadge"));
    // Called directly while still offline. This path has its own wording, different from the one
    // the badge gives for the same state.
    InterstitialBasedItemsUnlocking_Vorn::CallAdToUnockItem(u.g().world());
    ASSERT_EQ(u.toasts.shown.size(), 3u);
    EXPECT_EQ(u.toasts.shown[0], "Ad Not available");
    EXPECT_EQ(u.toasts.shown[1], "No, Network Available");
    EXPECT_EQ(u.toasts.shown[2], "Sorry,No Internet Connection");
    EXPECT_FALSE(u.item_free("InterItem"));
}

TEST(InterstitialBadge, AStoredValueOpensItAtOnce) {
    Unlocks u;
    // Tapping the badge unlocks for one visit, but a value already stored under its name opens the
    // item on load, with no ad and no tap.
    u.g().store().set_int("InterBadge", 1);
    ASSERT_TRUE(u.load());
    u.g().frame();
    EXPECT_TRUE(u.item_free("InterItem"));
    EXPECT_EQ(u.g().find("InterBadge"), nullptr);
}

}  // namespace
