// The wallet and the achievements on the real main menu: a live wallet on
// the coin bar, the shop it opens, the trophy's count and panel, the kept
// updater, and a sound for every tap.
#include <gtest/gtest.h>

#include <string>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementUpdater.h"
#include "achievements/RGF_GlobalConstant.h"
#include "achievements/achievement_keys.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/achievements/achievements_game.h"

namespace {

using namespace achievements_test;

// Class-wide values outlive each gb::Game, so they are reset on both sides of a test: before it in
// case something else left them set, after it so nothing leaks onward.
class MenuAchievements : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        // The chosen mode is class-wide too, but reset_statics() does not cover it.
        mainMenuScript::Mode = 0;
    }
    void TearDown() override {
        reset_statics();
        mainMenuScript::Mode = 0;
    }
    // A failed ASSERT only leaves this helper, not the calling test. Store values that the menu
    // should find at its start have to be set before this call.
    static void open_menu(gb::Game& g) {
        g.store().set_int("privacy", 1);
        ASSERT_TRUE(g.load("MainMene")) << g.world().scenes().last_error();
        g.frame();
    }
    // Counts the started sounds in the whole record, so callers compare a count from before an
    // action with one from after it.
    static int sounds(gb::Game& g) {
        int n = 0;
        for (auto& r : g.mixer().records()) n += r.kind == gb::RecordingMixer::Kind::Start;
        return n;
    }
    static std::string text(gb::Game& g, const std::string& path) {
        auto* t = g.script<gb::Text>(path);
        return t ? t->text : "<missing>";
    }
};

TEST_F(MenuAchievements, TheCoinBarHasALiveWalletAndEveryListedKeyIsOneTheGameFeeds) {
    gb::Game g(options({}));
    g.store().set_int("TotalCoin", 345);
    open_menu(g);
    ASSERT_NE(CoinHandler::Instance.get(), nullptr);
    ASSERT_NE(PopUpHandler::Instance.get(), nullptr);
    EXPECT_EQ(text(g, "Canvas/CoinBar/CoinText"), "345");
    const char* fed[] = {achievement_keys::BronzeFree, achievement_keys::SilverFree, achievement_keys::GoldFree,
                         achievement_keys::BronzeMenu, achievement_keys::SilverMenu, achievement_keys::GoldMenu,
                         achievement_keys::OrdersServed, achievement_keys::CoinsCollected,
                         achievement_keys::DecorationsPlaced};
    // The size check catches a listed key that the array above lacks; the loop then names any key
    // that is missing from the achievements.
    ASSERT_EQ(AchievementManager::achivementKeys.size(), std::size(fed));
    for (const char* key : fed) EXPECT_NE(AchievementManager::Find(key), nullptr) << key;
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(MenuAchievements, EveryTapOfTheShopAndThePanelIsAnsweredBySound) {
    gb::Game g(options({}));
    // 30 reaches the target of the first row, which gives that row the Claim button tapped below.
    g.store().set_float("BronzeFree", 30);
    open_menu(g);
    const char* taps[] = {"Canvas/CoinBar/CoinBarButton", "ShopLayer/CoinShopPopUp/Pile2",
                          "ShopLayer/CoinShopPopUp/CloseButton", "Canvas/Achievements Button",
                          "AchievementLayer/AchievementPanel/Scroll_Content/Row0/Claim",
                          "AchievementLayer/AchievementPanel/CloseButton"};
    // The order matters: the shop must be open before its pile and close button can be tapped, and
    // the panel before its claim and close button.
    for (const char* target : taps) {
        SCOPED_TRACE(target);
        // Taken afresh for each tap, so a sound from an earlier tap cannot count. The new one has
        // to start within the single frame that follows.
        const int before = sounds(g);
        ASSERT_TRUE(g.tap(target));
        g.frame();
        EXPECT_GT(sounds(g), before);
        g.run_for(2.5);  // the shop's close button waits for the piles
    }
    // The test stores no coins itself, so 50 is what the whole walk of taps leaves in the wallet.
    EXPECT_EQ(g.store().get_int("TotalCoin"), 50);
}

TEST_F(MenuAchievements, ChoosingAModeHidesTheTrophyAndTheCoinBar) {
    gb::Game g(options({}));
    open_menu(g);
    ASSERT_TRUE(g.tap("Canvas/ModePanel/FreeButton"));
    g.frame();
    // The two disappear differently: the trophy can still be found but is scaled to zero, while
    // the coin bar is no longer found at all.
    EXPECT_EQ(g.find("Canvas/Achievements Button")->scale().x, 0.0f);
    EXPECT_EQ(g.find("Canvas/CoinBar"), nullptr);
}

TEST_F(MenuAchievements, TheUpdaterGoesWithTheChildAndAnnouncesInTheNextScene) {
    gb::Game g(options({}));
    open_menu(g);
    AchievementUpdater* u = AchievementUpdater::Instance.get();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(g.load("Cake_selection"));
    g.frame();
    // The same address proves that the updater itself came through the scene change, not that a
    // new one took its place.
    ASSERT_EQ(AchievementUpdater::Instance.get(), u);
    u->Add(achievement_keys::BronzeFree, 10);
    g.run_for(0.2);
    EXPECT_NE(g.find("AchievementUpdater/Banners/Update"), nullptr);
    EXPECT_EQ(text(g, "AchievementUpdater/Banners/Update/Name"), "Little Baker");
    EXPECT_EQ(text(g, "AchievementUpdater/Banners/Update/Adding"), "+10");
    // Back on the menu there is still one updater, and the count is fresh.
    u->Add(achievement_keys::BronzeFree, 20);
    ASSERT_TRUE(g.load("MainMene"));
    g.frame();
    int updaters = 0;
    // Roots already marked destroyed may still be in the list, so they are left out of the count.
    for (auto& r : g.world().roots()) updaters += !r->destroyed() && r->name() == "AchievementUpdater";
    EXPECT_EQ(updaters, 1);
    // The 10 added in the other scene and the 20 added just before the load make 30, the target,
    // so one reward is waiting.
    EXPECT_EQ(text(g, "Canvas/Achievements Button/NotificationCircle/Count"), "1");
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(MenuAchievements, TheBackKeyOverThePanelOpensTheMenusOwnPanelInSight) {
    gb::Game g(options({}));
    open_menu(g);
    ASSERT_TRUE(g.tap("Canvas/Achievements Button"));
    g.frame();
    g.back();
    g.frame();
    gb::GameObject* rate = g.find("Panels/RatePanel");
    ASSERT_NE(rate, nullptr);
    // Nothing of ours hides it: the menu's panels draw above the achievements and the shop's blocker.
    const int panels = g.find("Panels")->get<gb::Canvas>()->order;
    // The comparison is strict, because equal orders would not say which canvas is on top.
    EXPECT_GT(panels, g.find("AchievementLayer")->get<gb::Canvas>()->order);
    EXPECT_GT(panels, g.find("ShopLayer")->get<gb::Canvas>()->order);
}

TEST_F(MenuAchievements, TheRowsSlideInAsThePanelOpensAndTheSlideStopsAfterTwoSeconds) {
    gb::Game g(options({}));
    open_menu(g);
    ASSERT_TRUE(g.tap("Canvas/Achievements Button"));
    g.frame();
    gb::GameObject* content = g.find("AchievementLayer/AchievementPanel/Scroll_Content");
    ASSERT_NE(content, nullptr);
    auto* slide = content->get<gb::Animation>();
    ASSERT_NE(slide, nullptr);
    g.frame();
    // Two frames after the tap the slide must still be under way, so a panel that jumps straight
    // to its end position fails here.
    EXPECT_TRUE(slide->enabled());
    EXPECT_LT(content->position().y, 0.0f);  // on its way up
    // Slightly more than the two seconds, so the check does not hang on the exact frame in which
    // the slide is switched off.
    g.run_for(2.1);
    EXPECT_FALSE(slide->enabled());
    EXPECT_NEAR(content->position().y, 0.0f, 0.01f);
}

}  // namespace
