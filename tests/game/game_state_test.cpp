/*
 * Checks the state that outlives scenes: the GameManager singleton and the class-wide values that
 * scripts expose by name as text. Registry entries read and write the live objects, so a change
 * made through one side shows on the other. The tests share one process-wide singleton and expect
 * its defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "app/game_scripts.h"
#include "platform/engine/registry.h"

namespace {

TEST(GameState, GameManagerIsOneObjectWithItsDefaults) {
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(&gm, &GameManager::Instance());
    EXPECT_EQ(gm.levelNo, 0);
    EXPECT_FALSE(gm.is_active);
    EXPECT_EQ(gm._TotalEarnCoin, 0);
    EXPECT_EQ(gm.is_old_position, (gb::Vec3{0, 0, 0}));
}

TEST(GameState, ClassWideValuesAreRegisteredWithTheirDefaults) {
    gb::ScriptRegistry r;
    register_game_scripts(r);
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"GameManager.levelNo", "0"},        {"GameManager.is_active", "false"},
        {"GameManager._TotalEarnCoin", "0"}, {"GameManager.is_old_position", "0 0 0"},
        {"mainMenuScript.Mode", "0"},        {"LoadScene._LevelName", "MainMene"},
    };
    for (const auto& c : cases) {
        const auto* s = r.find_static(c.name);
        // Stops here on an unknown name, since s is dereferenced next.
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->read(), c.value) << c.name;
    }
}

TEST(GameState, StaticsReadAndWriteTheSingleton) {
    gb::ScriptRegistry r;
    register_game_scripts(r);
    const auto* level = r.find_static("GameManager.levelNo");
    const auto* drag = r.find_static("GameManager.is_old_position");
    ASSERT_TRUE(level && drag);
    ASSERT_TRUE(level->write("12"));
    ASSERT_TRUE(drag->write("1.5 -2 0"));
    EXPECT_EQ(GameManager::Instance().levelNo, 12);
    EXPECT_EQ(GameManager::Instance().is_old_position, (gb::Vec3{1.5f, -2, 0}));
    // Text that doesn't parse is refused and leaves the earlier 12 in place.
    EXPECT_FALSE(level->write("twelve"));
    EXPECT_EQ(GameManager::Instance().levelNo, 12);
    // Puts the defaults back, because the singleton outlives this test and the others check for
    // them.
    GameManager::Instance().levelNo = 0;
    GameManager::Instance().is_old_position = {};
}

}  // namespace
