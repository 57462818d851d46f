/*
 * Checks the trophy panel of the fixture scene against the store: what a row shows for a stored
 * progress, how many rewards wait, and what a claim changes. Tests seed the store, load the scene,
 * open the panel by tapping the trophy button, then read texts and images by path. The seeding
 * comes before the load because waiting rewards are counted when the scene starts. Class-wide
 * values are reset around each test, so each game depends on its own store.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementItem.h"
#include "achievements/RGF_GlobalConstant.h"
#include "economy/CoinHandler.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/achievements/achievements_game.h"
#include "tests/economy/economy_game.h"

namespace {

using namespace achievements_test;

class Panel : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }

    // Loads the scene and opens the panel with a real tap, with a frame after each step so the
    // scripts can react before anything is read.
    static void open(gb::Game& g) {
        ASSERT_TRUE(g.load("trophies")) << g.world().scenes().last_error();
        g.frame();
        ASSERT_TRUE(g.tap("Canvas/Achievements Button"));
        g.frame();
        ASSERT_NE(g.find("Canvas/Panel"), nullptr);
    }
    static std::string text(gb::Game& g, const std::string& path) {
        auto* t = g.script<gb::Text>(path);
        return t ? t->text : "<missing>";
    }
};

TEST_F(Panel, ARowShowsProgressAndAQuarterFullBarForFiveOfTwenty) {
    gb::Game g(options());
    g.store().set_float("SilverFree", 5);
    open(g);
    EXPECT_EQ(text(g, "Canvas/Panel/Row1/Name"), "Busy Baker");
    EXPECT_EQ(text(g, "Canvas/Panel/Row1/Progress"), "5");
    EXPECT_EQ(text(g, "Canvas/Panel/Row1/Target"), "20");
    EXPECT_EQ(text(g, "Canvas/Panel/Row1/Reward/Text"), "100");
    // 5 of 20 is 0.25.
    EXPECT_FLOAT_EQ(g.script<gb::UiImage>("Canvas/Panel/Row1/Bar")->fill_amount, 0.25f);
    EXPECT_EQ(g.script<gb::UiImage>("Canvas/Panel/Row1/Icon")->picture, "star_empty");
    EXPECT_NE(g.find("Canvas/Panel/Row1/Reward"), nullptr);
    // Below the target the row offers its reward label and no Claim; the next test sees the
    // reverse once the target is reached.
    EXPECT_EQ(g.find("Canvas/Panel/Row1/Claim"), nullptr);
}

TEST_F(Panel, BeyondTheTargetTheRowShowsTheTargetAndAFullBar) {
    gb::Game g(options());
    g.store().set_float("BronzeFree", 45);
    open(g);
    EXPECT_EQ(text(g, "Canvas/Panel/Row0/Progress"), "30");
    EXPECT_FLOAT_EQ(g.script<gb::UiImage>("Canvas/Panel/Row0/Bar")->fill_amount, 1.0f);
    EXPECT_EQ(g.script<gb::UiImage>("Canvas/Panel/Row0/Icon")->picture, "star_full");
    EXPECT_EQ(g.find("Canvas/Panel/Row0/Reward"), nullptr);
    EXPECT_NE(g.find("Canvas/Panel/Row0/Claim"), nullptr);
    // Only the display stops at 30; the stored progress keeps its 45.
    EXPECT_FLOAT_EQ(g.store().get_float("BronzeFree"), 45);
}

TEST_F(Panel, WaitingRewardsAreCountedFromTheStoreAtStart) {
    gb::Game g(options());
    g.store().set_float("BronzeFree", 30);
    g.store().set_float("SilverFree", 20);
    // The claimed flag is stored under "is" plus the achievement's name, not its key. Two targets
    // are reached here and one is already claimed, which leaves a count of 1.
    g.store().set_int("isBusy Baker", 1);
    ASSERT_TRUE(g.load("trophies"));
    g.frame();
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
    EXPECT_NE(g.find("Canvas/Achievements Button/Circle"), nullptr);
    EXPECT_EQ(text(g, "Canvas/Achievements Button/Circle/Count"), "1");
    // Opening the panel does not count them again.
    ASSERT_TRUE(g.tap("Canvas/Achievements Button"));
    g.frame();
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
}

TEST_F(Panel, AClaimOfFiftyPaysOnceClearsTheCircleAndSurvivesARestart) {
    // Declared outside the inner block so the folder outlasts the first game and serves the
    // second. The block ends the first game before the second one opens the same folder.
    economy_test::TempDir dir;
    {
        gb::Game g(options(kFixtures, dir.path()));
        g.store().set_int("TotalCoin", 12);
        g.store().set_float("BronzeFree", 30);
        open(g);
        ASSERT_NE(g.find("Canvas/Achievements Button/Circle"), nullptr);
        ASSERT_TRUE(g.tap("Canvas/Panel/Row0/Claim"));
        g.frame();
        // 12 already held plus the reward of 50.
        EXPECT_EQ(g.store().get_int("TotalCoin"), 62);
        EXPECT_EQ(text(g, "Canvas/CoinText"), "62");
        EXPECT_EQ(g.find("Canvas/Panel/Row0/Claim"), nullptr);
        EXPECT_NE(g.find("Canvas/Panel/Row0/Claimed"), nullptr);
        EXPECT_EQ(g.store().get_int("isLittle Baker"), 1);
        EXPECT_EQ(RGF_GlobalConstant::notificationCount, 0);
        EXPECT_EQ(g.find("Canvas/Achievements Button/Circle"), nullptr);
        // A second claim through the row itself pays nothing more.
        g.script<AchievementItem>("Canvas/Panel/Row0")->ClaimBtn();
        EXPECT_EQ(g.store().get_int("TotalCoin"), 62);
    }
    // Stands in for a new process: without it the second game could pass on values left in memory
    // rather than on what was saved.
    reset_statics();
    gb::Game g(options(kFixtures, dir.path()));
    open(g);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 62);
    EXPECT_EQ(g.find("Canvas/Panel/Row0/Claim"), nullptr);
    EXPECT_NE(g.find("Canvas/Panel/Row0/Claimed"), nullptr);
    EXPECT_EQ(g.find("Canvas/Achievements Button/Circle"), nullptr);
}

TEST_F(Panel, WithoutAWalletAClaimWaits) {
    gb::Game g(options());
    g.store().set_float("BronzeFree", 30);
    open(g);
    // Both steps take the wallet away: its object is switched off and the class-wide reference to
    // it is emptied.
    g.find("Wallet")->set_active(false);
    CoinHandler::Instance.reset();
    ASSERT_TRUE(g.tap("Canvas/Panel/Row0/Claim"));
    g.frame();
    // An unpaid claim must leave everything as it was, with the flag unset, the button present and
    // the reward still counted, so that it can be tried again.
    EXPECT_EQ(g.store().get_int("isLittle Baker"), 0);
    EXPECT_NE(g.find("Canvas/Panel/Row0/Claim"), nullptr);
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
}

TEST_F(Panel, CloseHidesThePanelAndOpeningAgainRebuildsIt) {
    gb::Game g(options());
    open(g);
    ASSERT_TRUE(g.tap("Canvas/Panel/Close"));
    g.frame();
    EXPECT_EQ(g.find("Canvas/Panel"), nullptr);
    // Changed while the panel is closed, so the 10 of 20, a bar of 0.5, can only appear if opening
    // reads the store again.
    g.store().set_float("SilverFree", 10);
    ASSERT_TRUE(g.tap("Canvas/Achievements Button"));
    g.frame();
    EXPECT_EQ(text(g, "Canvas/Panel/Row1/Progress"), "10");
    EXPECT_FLOAT_EQ(g.script<gb::UiImage>("Canvas/Panel/Row1/Bar")->fill_amount, 0.5f);
}

}  // namespace
