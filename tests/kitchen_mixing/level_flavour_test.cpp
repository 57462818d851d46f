// Starting a level from the main menu's tables sets the flavour of the cake
// being made, which every later step reads from cake_selection_script.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/world.h"
#include "tests/kitchen_mixing/mixing_game.h"

namespace {

TEST(LevelFlavour, StartingALevelSetsItsFlavourNumberAndMode) {
    mixing_test::MixingGame m({1, 0, 0});
    ASSERT_TRUE(m.g.load("MainMene"));
    m.g.frame();
    cakeMainMenu* menu = cakeMainMenu::ins.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Cake_For_Level.size(), 25u);
    for (int level : {3, 9, 24}) {
        SCOPED_TRACE(level);
        cake_selection_script::cake_value = -1;
        mainMenuScript::Mode = 1;
        menu->start_level(m.g.world(), level);
        EXPECT_EQ(cake_selection_script::cake_value, menu->Cake_For_Level[static_cast<size_t>(level)]);
        EXPECT_EQ(GameManager::Instance().levelNo, level);
        EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kFreeMode);
        EXPECT_EQ(m.g.world().scenes().last_requested(), menu->Levels_to_load[static_cast<size_t>(level)]);
    }
    // Outside the tables nothing starts and nothing changes.
    cake_selection_script::cake_value = 2;
    menu->start_level(m.g.world(), 25);
    menu->start_level(m.g.world(), -1);
    EXPECT_EQ(cake_selection_script::cake_value, 2);
    EXPECT_EQ(GameManager::Instance().levelNo, 24);
    cakeMainMenu::ins.reset();
}

}  // namespace
