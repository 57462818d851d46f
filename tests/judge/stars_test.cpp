/*
 * Checks the stars a player can collect in the final scene: hidden ones, found by tapping, and one
 * that crosses the screen. Both kinds feed the bar through star_gotopos::counter, which holds the
 * index of the last star lit, or -1 for none, and moves on when a star lands rather than when it
 * is tapped. The counter is static, so the fixture sets it to -1 before loading the scene and
 * again afterwards.
 */
#include <gtest/gtest.h>

#include "menus/mainMenuScript.h"
#include "orders/flying_star.h"
#include "orders/star_gotopos.h"
#include "platform/engine/sound.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;
using Kind = gb::RecordingMixer::Kind;

class Stars : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        star_gotopos::counter = -1;
        ASSERT_TRUE(g.load("FinalScene"));
        g.frames(3);
    }
    void TearDown() override {
        reset_statics();
        star_gotopos::counter = -1;
    }
    // A bar star is lit at scale 1 and dark at scale 0.
    float bar_star(int k) { return g.find(("Canvas/star_bar/BarStar" + std::to_string(k)).c_str())->scale().x; }

    gb::Game g{options({}, 9)};
};

TEST_F(Stars, HiddenStarsHideAtOneOfTheirPlaces) {
    gb::GameObject* a = g.find("HiddenStar0");
    gb::GameObject* b = g.find("HiddenStar1");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->parent()->name().substr(0, 5), "SpotL");
    EXPECT_EQ(b->parent()->name().substr(0, 5), "SpotR");
    // Together with the parent check, a position near 0 means the star sits right on its spot.
    EXPECT_NEAR(a->position().x, 0, 1e-3);
}

TEST_F(Stars, ATappedStarFliesToTheBarAndLightsTheNextStar) {
    ASSERT_TRUE(g.tap("HiddenStar0"));
    EXPECT_EQ(g.mixer().count(Kind::Start, "star_press"), 1u);
    EXPECT_EQ(g.find("HiddenStar0")->scale().x, 0);
    EXPECT_TRUE(g.find("flystar(Clone)"));
    // The tap alone changes nothing in the bar; the count moves to 0 during the next 0.55 seconds,
    // when the flying copy arrives.
    EXPECT_EQ(star_gotopos::counter, -1);
    g.run_for(0.55);
    EXPECT_EQ(star_gotopos::counter, 0);
    g.run_for(0.3);
    EXPECT_FLOAT_EQ(bar_star(0), 1);
    EXPECT_FLOAT_EQ(bar_star(1), 0);
    g.run_for(1.5);
    EXPECT_FALSE(g.find("flystar(Clone)"));  // the copy is cleaned away

    // The sixth star fills the bar and the count starts again.
    star_gotopos::counter = 4;
    // A count of 4 means five stars are lit, so this one lights BarStar5. The count is back at -1
    // afterwards although that star still shows.
    ASSERT_TRUE(g.tap("HiddenStar1"));
    g.run_for(0.8);
    EXPECT_EQ(g.mixer().count(Kind::Start, "star_submit"), 1u);
    EXPECT_FLOAT_EQ(bar_star(5), 1);
    EXPECT_EQ(star_gotopos::counter, -1);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(Stars, TheFlyingStarCrossesOnANamedPathAndCanBeCaught) {
    gb::GameObject* f = g.find("Canvas/FlyingStar");
    ASSERT_NE(f, nullptr);
    flying_star* fly = f->get<flying_star>();
    // Brackets the start of the crossing: nothing flies after 8.8 seconds, and by 9.2 the star is
    // on its way.
    g.run_for(8.8);
    EXPECT_FALSE(fly->flying());
    g.run_for(0.4);
    ASSERT_TRUE(fly->flying());
    EXPECT_GE(fly->last_path(), 1);
    EXPECT_LE(fly->last_path(), 4);
    g.run_for(3);
    EXPECT_GT(f->world_position().x, -1200);  // on its way across
    // Catching it ends the crossing at once, but the bar counts it a little later, by which time
    // the star is parked off screen again.
    ASSERT_TRUE(g.tap("Canvas/FlyingStar"));
    EXPECT_FALSE(fly->flying());
    g.run_for(0.6);
    EXPECT_EQ(star_gotopos::counter, 0);
    EXPECT_FLOAT_EQ(f->position().x, star_gotopos::kOffscreenX);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

}  // namespace
