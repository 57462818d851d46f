// The two kept places hide themselves at scene start and leave the rest be.
#include <gtest/gtest.h>

#include "app/game_scripts.h"
#include "platform/headless/game.h"

TEST(Placeholders, HideTheirOwnObjectAtSceneStart) {
    gb::Game::Options o;
    o.scenes_dir = GB_SOURCE_DIR "/tests/retention/scenes";
    o.register_scripts = register_game_scripts;
    gb::Game g(o);
    ASSERT_TRUE(g.load("placeholders")) << g.world().scenes().last_error();
    g.frame();
    EXPECT_EQ(g.find("Canvas/NativeAdFrame"), nullptr);
    EXPECT_EQ(g.find("Canvas/MoreGamesStrip"), nullptr);
    EXPECT_NE(g.find("Canvas/Neighbour"), nullptr);
    EXPECT_EQ(g.world().script_errors(), 0);
}
