// The level ladder on the real scene: what the stored progress opens, what a
// level button starts, and the coin locks on levels.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/levels/levels_game.h"

namespace {

using levels_test::LevelsGame;

// Levels count from 0 in the code and from 1 in the scene's object names, so index 4 is "Level5".
std::string level(int i) {
    return "Level" + std::to_string(i + 1);
}

struct Look {
    std::string picture;
    bool enabled;
    float badge_scale;
};

Look look(gb::Game& g, int i) {
    gb::GameObject* o = g.find(level(i));
    // A non-fatal check, because gtest's fatal ones can't be used in a function that returns a
    // value. The empty result then fails the caller's comparisons instead of crashing.
    EXPECT_NE(o, nullptr) << level(i);
    if (!o) return {};
    // The lock badge has to be the button's first child; scale 0 hides it and scale 1 shows it.
    return {o->get<gb::UiImage>()->picture, o->get<gb::Button>()->interactable, o->child(0)->scale().x};
}

TEST(Ladder, ProgressOpensPassedAndNewestLevels) {
    struct Case {
        int stored;
        int newest;  // -1: none
    };
    // With 3 stored, levels 0 to 2 are passed, 3 is the newest and the rest are shut. With 25 no
    // index equals -1, so no button is expected to look new.
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{25, -1}}) {
        SCOPED_TRACE(c.stored);
        LevelsGame m;
        // Stored before the scene opens, because the buttons take their look from the progress
        // when the ladder is shown.
        m.g().store().set_int("levelNo", c.stored);
        ASSERT_TRUE(m.open("levelSelecion"));
        for (int i = 0; i < cakeMainMenu::kLevelCount; ++i) {
            SCOPED_TRACE(i);
            Look l = look(m.g(), i);
            if (i < c.stored) {
                EXPECT_EQ(l.picture, "level_passed");
                EXPECT_TRUE(l.enabled);
                EXPECT_EQ(l.badge_scale, 0);
            } else if (i == c.newest) {
                EXPECT_EQ(l.picture, "level_new");
                EXPECT_TRUE(l.enabled);
                EXPECT_EQ(l.badge_scale, 0);
            } else {
                EXPECT_EQ(l.picture, "level_locked");
                EXPECT_FALSE(l.enabled) << "a level above the progress stays shut (or carries a coin lock)";
                EXPECT_EQ(l.badge_scale, 1);
            }
        }
    }
}

TEST(Ladder, FreshInstallTapsOnlyLevelZero) {
    LevelsGame m;
    ASSERT_TRUE(m.open("levelSelecion"));
    EXPECT_EQ(m.g().store().get_int("levelNo"), 0);
    // The tap itself succeeds on a shut level; what shows the refusal is the unchanged scene and
    // the sound.
    ASSERT_TRUE(m.g().tap(level(1)));
    m.g().frame();
    EXPECT_EQ(m.g().world().scenes().current(), "levelSelecion");
    EXPECT_EQ(m.g().mixer().count(gb::RecordingMixer::Kind::Start, "level_locked"), 1u) << "a shut level answers the tap";
    ASSERT_TRUE(m.g().tap(level(0)));
    m.g().frame();
    EXPECT_EQ(m.g().world().scenes().current(), "Cake_selection");
}

TEST(Ladder, ALevelStartsWithItsTablesAndReplayKeepsProgress) {
    LevelsGame m;
    m.g().store().set_int("levelNo", 7);
    m.g().store().set_int("showlevel", 1);
    ASSERT_TRUE(m.open("levelSelecion"));
    const auto& menu = *cakeMainMenu::ins;
    // Set to the other mode first, so the check below proves that the tap switched it.
    mainMenuScript::Mode = mainMenuScript::kOrderMode;
    ASSERT_TRUE(m.g().tap(level(4)));
    // The game's levelNo is the level being played, while the stored levelNo is the progress. The
    // two share a name but must stay apart: 4 here and 7 in the store.
    EXPECT_EQ(GameManager::Instance().levelNo, 4);
    EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kFreeMode);
    EXPECT_EQ(cake_selection_script::cake_value, menu.Cake_For_Level[4]);
    EXPECT_EQ(m.g().world().scenes().last_requested(), menu.Levels_to_load[4]);
    EXPECT_EQ(m.g().store().get_int("levelNo"), 7) << "replaying a lower level does not raise the progress";
    // The banner was already shown once; picking a level shows it again.
    m.g().frame();
    ASSERT_EQ(m.g().world().scenes().current(), "Cake_selection");
    gb::Text* banner = m.g().find("levelNoText")->get<gb::Text>();
    EXPECT_TRUE(banner->enabled());
    EXPECT_EQ(banner->text, "Level No 5");
}

TEST(Ladder, WithoutTheMainMenusTablesALevelTapGoesHome) {
    LevelsGame m;
    // Progress 2 makes level index 1 a passed level, so the tap isn't refused for being locked.
    m.g().store().set_int("levelNo", 2);
    // Loads the ladder directly instead of through open(), so the main menu's tables have not been
    // set up when the tap needs them.
    ASSERT_TRUE(m.g().load("levelSelecion"));
    m.g().frames(2);
    ASSERT_TRUE(m.g().tap(level(1)));
    m.g().frame();
    EXPECT_EQ(m.g().world().scenes().current(), "MainMene");
}

TEST(Ladder, CoinLockBoughtWithExactlyThePrice) {
    LevelsGame m;
    m.g().store().set_int("levelNo", 3);
    // The balance equals the price, so a test for more coins than the price would wrongly refuse
    // the purchase; it has to end at exactly 0.
    m.g().store().set_int("TotalCoin", 100);
    ASSERT_TRUE(m.open("levelSelecion"));
    EXPECT_EQ(m.g().store().get_int("CoinLockLevel10"), 0) << "written on first show";
    // Index 9 is the button "Level10", far above the stored progress of 3, so only the coin lock
    // can open it.
    EXPECT_FALSE(look(m.g(), 9).enabled);
    ASSERT_TRUE(m.g().tap("CoinLockLevel10"));
    m.g().frame();
    ASSERT_TRUE(m.g().find("UnlockPopUp"));
    ASSERT_TRUE(m.g().tap("OkButton"));
    m.g().frames(2);
    EXPECT_EQ(m.g().store().get_int("TotalCoin"), 0);
    EXPECT_EQ(m.g().store().get_int("CoinLockLevel10"), 1);
    EXPECT_EQ(m.g().mixer().count(gb::RecordingMixer::Kind::Start, "lock_open"), 1u);
    EXPECT_TRUE(look(m.g(), 9).enabled);
    // A bought level looks like the newest one and not like a passed one, although the levels
    // between 3 and 9 remain unplayed.
    EXPECT_EQ(look(m.g(), 9).picture, "level_new");
    EXPECT_EQ(look(m.g(), 9).badge_scale, 0);
    EXPECT_EQ(m.g().find("CoinLockLevel10"), nullptr);
    // Bought for good: the next visit opens it at once.
    m.restart();
    ASSERT_TRUE(m.open("levelSelecion"));
    // After the restart only the stored CoinLockLevel10 value can still open the level, as the
    // progress has not reached it.
    EXPECT_TRUE(look(m.g(), 9).enabled);
    EXPECT_EQ(m.g().find("CoinLockLevel10"), nullptr);
}

}  // namespace
