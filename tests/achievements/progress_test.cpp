/*
 * Feeds progress to the updater and follows it into the store, the banners and the count of
 * waiting rewards. Add() stores the progress at once, and an unlock is visible without a frame
 * passing, whereas updates queue up and take turns on one banner. Tests therefore run the game for
 * about two seconds per update before they look for the next. The fixture scene lists BronzeFree
 * with a target of 30 and SilverFree with 20.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementUpdater.h"
#include "achievements/AchivementButton.h"
#include "achievements/RGF_GameData.h"
#include "achievements/RGF_GlobalConstant.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/achievements/achievements_game.h"

namespace {

using namespace achievements_test;

class Progress : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }

    // Uses EXPECT because ASSERT can only stand in a function that returns void. The reference
    // stays usable across scene loads, since the updater outlives its scene.
    static AchievementUpdater& start(gb::Game& g) {
        EXPECT_TRUE(g.load("trophies")) << g.world().scenes().last_error();
        g.frame();
        AchievementUpdater* u = AchievementUpdater::Instance.get();
        EXPECT_NE(u, nullptr);
        return *u;
    }
    // Starts from the roots and looks below the updater, so paths begin at "Banners", unlike the
    // full paths that the menu tests use.
    static std::string text(gb::Game& g, const char* path) {
        for (auto& r : g.world().roots())
            if (r->name() == "AchievementUpdater")
                if (gb::GameObject* t = r->find_child(path)) return t->get<gb::Text>()->text;
        return "<missing>";
    }
    static bool shown(gb::Game& g, const char* banner) {
        return g.find(std::string("AchievementUpdater/Banners/") + banner) != nullptr;
    }
};

TEST_F(Progress, ThreeTimesTenAgainstThirtyGivesTwoUpdatesThenTheUnlock) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    u.Add("BronzeFree", 10);
    g.run_for(0.2);
    EXPECT_TRUE(shown(g, "Update"));
    EXPECT_EQ(text(g, "Banners/Update/Desc"), "Little Baker");
    EXPECT_EQ(text(g, "Banners/Update/Already"), "0");
    EXPECT_EQ(text(g, "Banners/Update/Adding"), "+10");
    u.Add("BronzeFree", 10);
    g.run_for(1.0);
    // 1.2 s after the first update appeared in the queue its banner still stands; another 1.2 s
    // brings on the second.
    EXPECT_EQ(text(g, "Banners/Update/Already"), "0");  // the second waits its turn
    g.run_for(1.2);
    EXPECT_TRUE(shown(g, "Update"));
    // The amount from before that addition: the store held 10 when the second ten was added.
    EXPECT_EQ(text(g, "Banners/Update/Already"), "10");
    EXPECT_EQ(text(g, "Banners/Update/Adding"), "+10");
    EXPECT_FALSE(shown(g, "Unlock"));

    u.Add("BronzeFree", 10);
    // Checked with no frame in between, as the third ten reaches 30 and the unlock does not wait
    // for a turn.
    EXPECT_TRUE(shown(g, "Unlock"));
    EXPECT_EQ(text(g, "Banners/Unlock/Desc"), "Little Baker is Unlocked");
    EXPECT_FLOAT_EQ(g.store().get_float("BronzeFree"), 30);
    // The unlock is remembered under the key plus "unlock", apart from the progress itself.
    EXPECT_EQ(g.store().get_int("BronzeFreeunlock"), 1);
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
    g.run_for(2.5);
    EXPECT_FALSE(shown(g, "Unlock"));
    EXPECT_FALSE(shown(g, "Update"));
    EXPECT_EQ(u.queued(), 0u);
}

TEST_F(Progress, TwoAddsInOneFrameShowTwoUpdatesOldestFirst) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    u.Add("SilverFree", 4);
    u.Add("BronzeFree", 6);
    g.run_for(0.2);
    EXPECT_EQ(text(g, "Banners/Update/Desc"), "Busy Baker");
    EXPECT_EQ(text(g, "Banners/Update/Adding"), "+4");
    // Past the first banner's turn: 0.2 + 2.1 = 2.3 s since both were added. The same wait again
    // ends the second.
    g.run_for(2.1);
    EXPECT_TRUE(shown(g, "Update"));
    EXPECT_EQ(text(g, "Banners/Update/Desc"), "Little Baker");
    EXPECT_EQ(text(g, "Banners/Update/Adding"), "+6");
    g.run_for(2.1);
    EXPECT_FALSE(shown(g, "Update"));
}

TEST_F(Progress, BeyondTheTargetProgressGrowsWithoutAnotherUnlock) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    u.Add("SilverFree", 20);
    // Lets the unlock banner run out, so that a banner seen after the next addition could only
    // come from that addition.
    g.run_for(2.5);
    u.Add("SilverFree", 7);
    g.run_for(0.2);
    EXPECT_FLOAT_EQ(g.store().get_float("SilverFree"), 27);
    EXPECT_FALSE(shown(g, "Unlock"));
    EXPECT_FALSE(shown(g, "Update"));
    // Still the one reward from reaching 20; going on to 27 adds no second.
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
}

TEST_F(Progress, AKeyNoAchievementListsIsStoredQuietly) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    u.Add("GoldMenu", 8.5f);
    g.run_for(0.3);
    EXPECT_FLOAT_EQ(g.store().get_float("GoldMenu"), 8.5f);
    EXPECT_FALSE(shown(g, "Update"));
    EXPECT_FALSE(shown(g, "Unlock"));
}

TEST_F(Progress, UnlocksAreDecidedBeforeThePanelWasEverOpened) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    ASSERT_EQ(g.find("Canvas/Panel"), nullptr);
    // A single step past the target of 30 must unlock just as landing on it does.
    u.Add("BronzeFree", 35);
    EXPECT_TRUE(shown(g, "Unlock"));
    EXPECT_EQ(g.store().get_int("BronzeFreeunlock"), 1);
    // The banner is up at once, but the trophy's circle is given a frame to follow the new count.
    g.frame();
    EXPECT_NE(g.find("Canvas/Achievements Button/Circle"), nullptr);
    EXPECT_EQ(g.script<gb::Text>("Canvas/Achievements Button/Circle/Count")->text, "1");
}

TEST_F(Progress, LevelUpAddsSevenToBronzeFree) {
    gb::Game g(options());
    start(g);
    // Set after the scene has started, so LevelUp() must add to the current stored value: 3 + 7 =
    // 10.
    g.store().set_float("BronzeFree", 3);
    g.script<AchivementButton>("Canvas/Achievements Button")->LevelUp();
    EXPECT_FLOAT_EQ(g.store().get_float("BronzeFree"), 10);
}

TEST_F(Progress, TheUpdaterOutlivesItsSceneAndASecondCopyGoesAway) {
    gb::Game g(options());
    AchievementUpdater& u = start(g);
    ASSERT_TRUE(g.load("elsewhere"));
    g.frame();
    ASSERT_EQ(AchievementUpdater::Instance.get(), &u);
    ASSERT_NE(RGF_GameData::Instance.get(), nullptr);
    u.Add("BronzeFree", 10);
    g.run_for(0.2);
    EXPECT_EQ(text(g, "Banners/Update/Desc"), "Little Baker");  // named from the learnt list

    // The scene brings its own updater again; the copy has to go while the first one, with its
    // address unchanged, stays in charge.
    ASSERT_TRUE(g.load("trophies"));
    g.frame();
    int updaters = 0;
    for (auto& r : g.world().roots()) updaters += !r->destroyed() && r->name() == "AchievementUpdater";
    EXPECT_EQ(updaters, 1);
    EXPECT_EQ(AchievementUpdater::Instance.get(), &u);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

}  // namespace
