// The grown-ups' play-time: counted in game time outside the grown-ups'
// screens, ended only at a scene change, and lifted only by the gate.
#include <gtest/gtest.h>

#include "core/ParentalGate.h"
#include "core/PlayTimeKeeper.h"
#include "core/corner_settings.h"
#include "core/persistent_keys.h"
#include "menus/RestScreen.h"
#include "platform/engine/sound.h"
#include "tests/parents/parents_game.h"

using namespace parents_test;

namespace {

// The keeper's class-wide values outlive a game, so they are cleared by hand. This and storing the
// minutes come before the menu opens, so its first frames already run under the new limit.
std::unique_ptr<gb::Game> menu_with_timer(int minutes) {
    auto g = make_game();
    PlayTimeKeeper::Instance.reset();
    PlayTimeKeeper::played_seconds = 0;
    corner_settings::set_play_minutes(g->store(), minutes);
    open_menu(*g);
    return g;
}

std::string scene_of(gb::Game& g) { return g.world().scenes().current(); }

}  // namespace

TEST(PlayTime, EndsAtTheNextSceneChangeNotBefore) {
    auto g = menu_with_timer(15);
    // Starts at 899 of 900 seconds, so the five seconds run next cross the limit while the menu is
    // open.
    PlayTimeKeeper::played_seconds = 15 * 60 - 1;
    g->run_for(5);
    ASSERT_NE(PlayTimeKeeper::Instance.get(), nullptr);
    EXPECT_TRUE(PlayTimeKeeper::Instance->rest_due());
    EXPECT_EQ(scene_of(*g), "MainMene") << "the running screen is never cut short";
    ASSERT_TRUE(g->load("parents_corner"));
    g->frames(2);
    // The grown-ups' screen is not play: nothing stops it.
    EXPECT_EQ(scene_of(*g), "parents_corner");
    ASSERT_TRUE(g->load("MainMene"));
    g->frames(3);
    EXPECT_EQ(scene_of(*g), "rest_screen");
}

TEST(PlayTime, OffNeverRests) {
    auto g = menu_with_timer(0);
    // 46 minutes is more than the longest choice of 45, so only the "off" setting can explain that
    // no rest follows.
    PlayTimeKeeper::played_seconds = 46 * 60;
    g->run_for(2);
    ASSERT_TRUE(g->load("MainMene"));
    g->frames(3);
    EXPECT_EQ(scene_of(*g), "MainMene");
}

TEST(PlayTime, TheGrownUpsScreensDoNotCount) {
    auto g = menu_with_timer(30);
    // Read after the menu has opened, because its first frames may already have counted.
    const float before = PlayTimeKeeper::played_seconds;
    ASSERT_TRUE(g->load("parents_corner"));
    g->run_for(3);
    // Compared exactly: not even one frame of the grown-ups' screen may be added.
    EXPECT_EQ(PlayTimeKeeper::played_seconds, before);
    ASSERT_TRUE(g->load("MainMene"));
    g->run_for(2);
    // The tolerance of 0.05 s leaves room for about three frames around the scene change.
    EXPECT_NEAR(PlayTimeKeeper::played_seconds, before + 2.0f, 0.05f);
}

TEST(PlayTime, OnlyTheGateLeadsOnFromTheRestScreen) {
    auto g = menu_with_timer(15);
    // The limit is already reached, two frames let the keeper notice it, and loading the menu is
    // the scene change that brings the rest screen.
    PlayTimeKeeper::played_seconds = 15 * 60;
    g->frames(2);
    ASSERT_TRUE(g->load("MainMene"));
    g->frames(3);
    ASSERT_EQ(scene_of(*g), "rest_screen");
    // Quiet music: the kept tune plays on, lower.
    gb::GameObject* music = g->find("BgMusic");
    ASSERT_NE(music, nullptr);
    const float tune = 0.3f;
    EXPECT_FLOAT_EQ(music->get<gb::SoundSource>()->volume(), tune * RestScreen::kQuietMusic);
    // The back key must not be a way out of the rest screen.
    g->back();
    g->run_for(1);
    EXPECT_EQ(scene_of(*g), "rest_screen");
    ASSERT_TRUE(g->tap("GrownUpButton"));
    g->frame();
    ParentalGate* p = gate(*g);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->purpose(), "rest_screen");
    // The gate gives its own challenge, and the digits are pressed in that order, one frame each.
    for (int d : p->challenge()) ASSERT_TRUE(tap_digit(*g, d));
    g->frames(3);
    EXPECT_EQ(scene_of(*g), "MainMene");
    EXPECT_LT(PlayTimeKeeper::played_seconds, 1.0f) << "a fresh play-time";
    EXPECT_FALSE(PlayTimeKeeper::Instance->rest_due());
    ASSERT_NE(g->find("BgMusic"), nullptr);
    // The tune is back at its full 0.3 once the rest screen is left.
    EXPECT_FLOAT_EQ(g->find("BgMusic")->get<gb::SoundSource>()->volume(), tune);
}
