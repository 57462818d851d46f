/*
 * Runs the results panel to its end in menu, free and order mode and checks the stars, the buttons
 * and what is written to the store. The mode and scores are statics that must be set before the
 * panel is shown, since its script works from them. The fixture's run() loads the scene, switches
 * the panel on and waits for the sequence to finish.
 */
#include <gtest/gtest.h>

#include "kitchen/finish/decoration_controler_script.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "orders/Star_Controller.h"
#include "platform/engine/store.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;

class Results : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    // menu_points is cleared separately, so a score set by the menu test does not reach later
    // ones.
    void TearDown() override {
        reset_statics();
        decoration_controler_script::menu_points = 0;
    }
    // Shows the panel and runs its sequence to the end.
    Star_Controller* run(gb::Game& g) {
        EXPECT_TRUE(g.load("results")) << g.world().scenes().last_error();
        g.frame();
        gb::GameObject* panel = nullptr;
        // Walks over the objects because the panel is needed before it has been switched on.
        g.world().visit_all([&](gb::GameObject& o) {
            if (o.name() == "Panel") panel = &o;
        });
        if (!panel) return nullptr;
        panel->set_active(true);
        // One frame after switching on lets the panel's script start before it is asked whether it
        // is done.
        g.frame();
        auto* s = panel->get<Star_Controller>();
        EXPECT_TRUE(g.run_until([&] { return s->done(); }, 10));
        return s;
    }
};

TEST_F(Results, MenuStarsByTheScoreAndTheMenuAchievements) {
    struct Case {
        float score;
        int stars;
    } cases[] = {{0.7f, 2}, {0.71f, 3}, {0.0f, 0}, {0.3f, 1}};
    // The rows sit on the limits: 0.7 still gives two stars and 0.71 gives three. Points are ten
    // times the score, so 0.71 must be stored as 7.1 under each menu key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        mainMenuScript::Mode = mainMenuScript::kMenuMode;
        Menu_order_selection::Menu_order_points = c.score;
        decoration_controler_script::menu_points = c.score * 10;
        gb::Game g(options(kFixtures));
        Star_Controller* s = run(g);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->stars_shown(), c.stars);
        EXPECT_TRUE(g.find("Panel/Next"));
        EXPECT_FALSE(g.find("Panel/Home"));
        for (const char* key : Star_Controller::kMenuKeys)
            EXPECT_FLOAT_EQ(g.store().get_float(key), c.score * 10) << key;
        // Menu games do not count towards opening menu mode.
        EXPECT_FALSE(g.store().has_key("Level_Saved_baby"));
        EXPECT_FALSE(g.store().has_key("Level_Saved_nob"));
    }
}

TEST_F(Results, FreeGamesCountUpToFiveAndFeedTheFreeAchievements) {
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    // Nothing is reset between the six games, so the played count carries over from one to the
    // next: 1, 2, 3, 4, 5 and then 5 again.
    for (int game = 1; game <= 6; ++game) {
        SCOPED_TRACE(game);
        gb::Game g(options(kFixtures));
        Star_Controller* s = run(g);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->stars_shown(), 3);
        EXPECT_EQ(g.store().get_int("Level_Saved_baby"), std::min(game, 5));
        // The same 10 is expected after each game, so the value is not added up.
        EXPECT_FLOAT_EQ(g.store().get_float("BronzeFree"), 10);
    }
    EXPECT_EQ(mainMenuScript::level_played_count_baby, 5);
}

TEST_F(Results, OrderGamesCountAndShowNextAndHome) {
    mainMenuScript::Mode = mainMenuScript::kOrderMode;
    // Starting from 4, this one game brings the stored count to 5.
    mainMenuScript::level_played_count_nob = 4;
    gb::Game g(options(kFixtures));
    Star_Controller* s = run(g);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stars_shown(), 1);  // no order controller: 0 points
    EXPECT_EQ(g.store().get_int("Level_Saved_nob"), 5);
    EXPECT_TRUE(g.find("Panel/Next"));
    EXPECT_TRUE(g.find("Panel/Home"));
    EXPECT_FALSE(g.store().has_key("BronzeFree"));
}

}  // namespace
