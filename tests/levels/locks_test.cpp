// The coin locks of the menu: dish locks and their shared pop-up, buying menu
// mode on the main menu, and menu mode's level-failed panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/PopUpHandler.h"
#include "economy/reward_video.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"
#include "platform/services/toast.h"
#include "tests/levels/levels_game.h"

namespace {

using levels_test::LevelsGame;

const std::filesystem::path kFixtures = std::filesystem::path(GB_SOURCE_DIR) / "tests/levels/scenes";

// The tests lean on find passing over hidden objects as well as missing ones, so false means
// either closed or gone.
bool shown(gb::Game& g, const char* name) {
    return g.find(name) != nullptr;
}

// Opens the 50-coin lock, backs out, then opens the 80-coin one. Both share one pop-up, so OK must
// charge for the lock tapped last: 200 - 80 leaves 120. Had the first lock stayed remembered, 150
// would be left and DishLockPlain1 stored as 1.
TEST(DishLock, OkPaysForTheLockOpenedLastOnly) {
    LevelsGame m(kFixtures);
    m.g().store().set_int("TotalCoin", 200);
    ASSERT_TRUE(m.g().load("locks"));
    m.g().frames(2);
    ASSERT_TRUE(m.g().tap("DishLockPlain1"));
    EXPECT_TRUE(shown(m.g(), "UnlockPopUp"));
    EXPECT_EQ(m.g().find("PriceText")->get<gb::Text>()->text, "Unlock Item With 50");
    ASSERT_TRUE(m.g().tap("ReturnButton"));
    EXPECT_FALSE(shown(m.g(), "UnlockPopUp"));
    ASSERT_TRUE(m.g().tap("DishLockFace2"));
    EXPECT_EQ(m.g().find("PriceText")->get<gb::Text>()->text, "Unlock Item With 80");
    ASSERT_TRUE(m.g().tap("OkButton"));
    m.g().frame();
    EXPECT_EQ(m.g().store().get_int("TotalCoin"), 120);
    EXPECT_EQ(m.g().store().get_int("DishLockFace2"), 1);
    EXPECT_EQ(m.g().store().get_int("DishLockPlain1"), 0);
    EXPECT_EQ(m.g().find("DishLockFace2"), nullptr);
    EXPECT_NE(m.g().find("DishLockPlain1"), nullptr);
}

TEST(DishLock, EachKindRemembersTheDishThatWasTapped) {
    struct Case {
        const char* lock;
        int kind;
        // Counts dishes from 0 within a kind: DishLockPlain1 gives 0, DishLockFace2 gives 1.
        int menu_value;
        const char* picture;
    };
    // Dish 2 with face is the second face dish, as its own button chooses it.
    for (Case c : {Case{"DishLockPlain1", 1, 0, "cream_0"}, Case{"DishLockFace2", 2, 1, "cream_2"}}) {
        SCOPED_TRACE(c.lock);
        LevelsGame m(kFixtures);
        ASSERT_TRUE(m.g().load("locks"));
        m.g().frames(2);
        ASSERT_TRUE(m.g().tap(c.lock));
        // reset_statics leaves these two statics alone. The second case expects other values than
        // the first, so leftovers cannot satisfy it.
        EXPECT_EQ(MenuSelection::chake_shap_cheak, c.kind);
        EXPECT_EQ(MenuSelection::menu_value, c.menu_value);
        EXPECT_EQ(m.g().find("Hint")->get<gb::UiImage>()->picture, c.picture);
    }
}

TEST(DishLock, TooFewCoinsOpenTheShopAndChangeNothing) {
    LevelsGame m(kFixtures);
    // One coin short of the 50 price, the closest amount that must still be refused.
    m.g().store().set_int("TotalCoin", 49);
    ASSERT_TRUE(m.g().load("locks"));
    m.g().frames(2);
    ASSERT_TRUE(m.g().tap("DishLockPlain1"));
    ASSERT_TRUE(m.g().tap("OkButton"));
    m.g().frame();
    EXPECT_FALSE(shown(m.g(), "UnlockPopUp"));
    EXPECT_TRUE(PopUpHandler::Instance->shop_open());
    EXPECT_EQ(m.g().store().get_int("TotalCoin"), 49);
    EXPECT_EQ(m.g().store().get_int("DishLockPlain1"), 0);
    EXPECT_NE(m.g().find("DishLockPlain1"), nullptr);
}

TEST(BuyMenuMode, PaysOnceAndOpensMenuMode) {
    struct Case {
        int coins;
        bool bought;
    };
    // 199 and 200 sit either side of the price. Buying must leave 0 coins and raise both stored
    // levels to 5, though they start apart: Level_Saved_baby at 2 and Level_Saved_nob unset, which
    // reads as 0.
    for (Case c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.coins);
        LevelsGame m;
        m.g().store().set_int("TotalCoin", c.coins);
        m.g().store().set_int("Level_Saved_baby", 2);
        ASSERT_TRUE(m.open("MainMene"));
        ASSERT_TRUE(shown(m.g(), "BuyMenuMode"));
        EXPECT_EQ(m.g().find("BuyPrice")->get<gb::Text>()->text, "200");
        ASSERT_TRUE(m.g().tap("BuyMenuMode"));
        m.g().frame();
        EXPECT_EQ(m.g().store().get_int("TotalCoin"), c.bought ? 0 : c.coins);
        EXPECT_EQ(m.g().store().get_int("Level_Saved_baby"), c.bought ? 5 : 2);
        EXPECT_EQ(m.g().store().get_int("Level_Saved_nob"), c.bought ? 5 : 0);
        EXPECT_EQ(mainMenuScript::level_played_count_baby, c.bought ? 5 : 2);
        EXPECT_EQ(shown(m.g(), "Lock"), !c.bought);
        EXPECT_EQ(PopUpHandler::Instance->shop_open(), !c.bought);
    }
}

// The failed panel's video goes through the reward path: only a video
// watched to the end gives the second chance; a failure is told to the child
// and the watch button leaves (retry and home stay); a skip gives nothing.
TEST(FailedPanel, WatchAdGoesOnWithHalfTheScoreOnlyAfterAWatchedVideo) {
    // The answer matters when the service is online and has a video loaded. The last two rows
    // still carry Finished, so a second chance granted there would mean the answer was used
    // although no video could play.
    struct Case {
        const char* name;
        bool online;
        bool loaded;
        gb::AdResult answer;
        bool second_chance;
        bool toast;
    };
    for (const Case& c : {Case{"finished", true, true, gb::AdResult::Finished, true, false},
                          Case{"skipped", true, true, gb::AdResult::Skipped, false, false},
                          Case{"failed", true, true, gb::AdResult::Failed, false, true},
                          Case{"nothing loaded", true, false, gb::AdResult::Finished, false, true},
                          Case{"offline", false, true, gb::AdResult::Finished, false, true}}) {
        SCOPED_TRACE(c.name);
        LevelsGame m(kFixtures);
        // Declared after m, so ads and toasts are destroyed before it. They must leave the world
        // before the case ends, or the game would be torn down holding dead systems.
        gb::ScriptedAdService ads;
        gb::RecordingToasts toasts;
        m.g().world().remove_system(m.g().ads());
        m.g().world().add_system(ads);
        m.g().world().add_system(toasts);
        ads.is_online = c.online;
        ads.video_loaded = c.loaded;
        ads.video_answer = c.answer;
        // Set after LevelsGame is built, since its constructor puts the score back to 1.0, and
        // before the load, so the scene starts with 0.05.
        Menu_order_selection::Menu_order_points = 0.05f;
        ASSERT_TRUE(m.g().load("locks"));
        m.g().frames(2);
        ASSERT_TRUE(m.g().tap("watch_ad"));
        m.g().run_for(0.3);
        // The request is counted even offline or with nothing loaded: those cases fail once the
        // service has been asked.
        EXPECT_EQ(ads.count("show_reward_video"), 1);
        EXPECT_EQ(shown(m.g(), "FailedPanel"), !c.second_chance);
        // Half of a full score, not of the old one, which would give 0.025.
        EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, c.second_chance ? 0.5f : 0.05f);
        EXPECT_FLOAT_EQ(m.g().find("ScoreBar")->get<gb::UiImage>()->fill_amount, c.second_chance ? 0.5f : 0.05f);
        if (c.second_chance) {
            EXPECT_FLOAT_EQ(cake_Controler_MN::star_pos, 0);
            gb::Vec3 star = m.g().find("Star")->position();
            EXPECT_FLOAT_EQ(star.x, 0);
            EXPECT_FLOAT_EQ(star.y, -50);
        }
        EXPECT_EQ(toasts.shown, c.toast ? std::vector<std::string>{"Rewarded Video Ad Failed"} : std::vector<std::string>{});
        if (!c.second_chance) {
            EXPECT_EQ(shown(m.g(), "watch_ad"), !c.toast) << "a button that can only fail again goes";
            EXPECT_TRUE(shown(m.g(), "retry"));
        }
        EXPECT_EQ(m.g().world().scenes().last_requested(), "locks") << "the menu game goes on where it is";
        m.g().world().remove_system(ads);
        m.g().world().remove_system(toasts);
        // reset_statics does not clear the reward video state, so each case clears it before the
        // next begins.
        reward_video::reset();
    }
}

TEST(FailedPanel, AVideoStillPlayingTakesNoSecondRequest) {
    LevelsGame m(kFixtures);
    gb::ScriptedAdService ads;
    // Holds the answer back until deliver, like a video still on screen.
    ads.hold = true;
    m.g().world().remove_system(m.g().ads());
    m.g().world().add_system(ads);
    Menu_order_selection::Menu_order_points = 0.05f;
    ASSERT_TRUE(m.g().load("locks"));
    m.g().frames(2);
    ASSERT_TRUE(m.g().tap("watch_ad"));
    // This tap still lands on the button, so the assert passes. The count staying at 1 is what
    // shows that no second request went out.
    ASSERT_TRUE(m.g().tap("watch_ad"));
    EXPECT_EQ(ads.count("show_reward_video"), 1);
    EXPECT_TRUE(shown(m.g(), "FailedPanel")) << "nothing is given before the answer";
    ads.deliver();
    m.g().frame();
    EXPECT_FALSE(shown(m.g(), "FailedPanel"));
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 0.5f);
    m.g().world().remove_system(ads);
    reward_video::reset();
}

TEST(FailedPanel, RetryMakesTheDishAgainWithAFullScore) {
    LevelsGame m(kFixtures);
    Menu_order_selection::Menu_order_points = 0.05f;
    // reset_statics does not restore star_pos, so the test gives it a known value that retry has
    // to replace with kStarStart.
    cake_Controler_MN::star_pos = -160;
    mainMenuScript::Mode = mainMenuScript::kMenuMode;
    ASSERT_TRUE(m.g().load("locks"));
    m.g().frames(2);
    ASSERT_TRUE(m.g().tap("retry"));
    EXPECT_EQ(m.g().world().scenes().last_requested(), "Cake_selection");
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    EXPECT_FLOAT_EQ(cake_Controler_MN::star_pos, cake_Controler_MN::kStarStart);
    EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kMenuMode);
}

}  // namespace
