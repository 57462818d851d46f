/*
 * Plays the judging scene without a window on cakes that are wrong in a known number of features.
 * A test normally loads the order scene first, because that is where the controller comes from,
 * stores a made cake in it and then loads the judging scene, which turns the cake into points,
 * boards, sounds and figure states. The controller is reached through the static
 * OrderControler::inst, so state could pass from one test to another and the fixture resets it on
 * both sides. Objects marked to be kept across loads stand in for what the kitchen scenes hand on.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/mainMenuScript.h"
#include "orders/JudgeScene.h"
#include "orders/OrderControler.h"
#include "platform/engine/animation.h"
#include "platform/engine/sound.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;
using Kind = gb::RecordingMixer::Kind;

// The mode is set after the reset, so the reset cannot overwrite it.
class JudgeTable : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        mainMenuScript::Mode = mainMenuScript::kOrderMode;
    }
    void TearDown() override { reset_statics(); }

    // The order scene's controller with a made cake that has `wrong` of its
    // seven features off, then the judge scene.
    OrderControler* judge(gb::Game& g, int wrong) {
        // The order scene has to come first, since inst is read straight after it and the made
        // cake is written into that controller.
        EXPECT_TRUE(g.load("orderScene"));
        g.frames(2);
        OrderControler* c = OrderControler::inst.get();
        if (!c) return nullptr;
        // A copy, so spoiling its features below leaves the order it is compared with as it was.
        Order made = c->order();
        std::string Order::*f[] = {&Order::CreamColor, &Order::ear,     &Order::eyes, &Order::horns,
                                   &Order::mouth,      &Order::pattren, &Order::pow};
        // Features go wrong in the array's sequence: with wrong = 2, CreamColor and ear are
        // changed and the other five still match. The value must not exceed 7, the length of the
        // array.
        for (int i = 0; i < wrong; ++i) made.*f[i] = "not ordered";
        c->CookiesOrder.orderCreatig = made;
        EXPECT_TRUE(g.load("FinalScene")) << g.world().scenes().last_error();
        g.frame();
        return c;
    }
};

TEST_F(JudgeTable, CountsUpToThePointsThenMarksVerdictAndNext) {
    // No toppings are placed, so the points are 7 minus the wrong features: 2 wrong gives 5, 3
    // wrong gives 4. The verdict sound changes between 5 and 4, while 5 points already get the sad
    // state. The marks may differ from the points by one, except that 0 points allows 0 to 2, as a
    // mark cannot be negative.
    struct Case {
        int wrong;
        float points;
        const char* verdict;
        const char* state;
        int lo, hi;
    } cases[] = {
        {0, 7, "judge_ok", JudgeScene::kHappyState, 6, 8},
        {2, 5, "judge_ok", JudgeScene::kSadState, 4, 6},
        {3, 4, "judge_hmm", JudgeScene::kSadState, 3, 5},
        {7, 0, "judge_hmm", JudgeScene::kSadState, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        gb::Game g(options({}, 11));
        OrderControler* controller = judge(g, c.wrong);
        ASSERT_NE(controller, nullptr);
        EXPECT_FLOAT_EQ(controller->Points, c.points);
        JudgeScene* j = g.script<JudgeScene>("Judge");
        ASSERT_NE(j, nullptr);
        // The button must not exist yet; it is looked for again once the count is over.
        EXPECT_FALSE(g.find("Canvas/NextButton"));

        // One figure of each pair sits at the table.
        int seated = 0;
        for (const auto* pair : {&j->charter1, &j->charter2, &j->charter3})
            for (const auto& f : *pair) seated += f->active_self();
        EXPECT_EQ(seated, 3);

        g.run_for(1.05);
        const std::string shown = j->boards()[0]->text;
        // With 0 points there is nothing to count up, so the checks made during counting would not
        // hold.
        if (c.points > 0) {
            EXPECT_EQ(shown.find('/'), std::string::npos) << "still counting";
            // The limit grows with the score: 7 points are 70 steps of 0.1, which gives 7 + 1 = 8.
            // The beeps checked next are then 69, give or take one.
            EXPECT_TRUE(g.run_until([&] { return j->counted(); }, c.points * 10 * 0.1 + 1));
            // A beep per step of 0.1 (the figures' start takes the first step).
            EXPECT_NEAR(static_cast<double>(g.mixer().count(Kind::Start, "judge_beep")), c.points * 10 - 1, 1);
        }
        g.run_for(0.2);
        ASSERT_TRUE(j->counted());
        EXPECT_TRUE(g.find("Canvas/NextButton"));
        // One board over each judge: the boards (canvas pixels, 108 to a world
        // unit) stand where the judges' chairs do, left to right.
        ASSERT_EQ(j->boards().size(), j->chairs.size());
        ASSERT_EQ(j->boards().size(), 3u);
        for (size_t k = 0; k < j->chairs.size(); ++k) {
            // The text is a child of its board, so it is the parent's position that is compared. A
            // chair at x = -2 needs a board within 5 of -216.
            const gb::GameObject* board = j->boards()[k]->owner()->parent();
            ASSERT_NE(board, nullptr);
            EXPECT_NEAR(board->position().x, j->chairs[k]->position().x * 108, 5) << board->name();
        }
        for (gb::Text* t : j->boards()) {
            // The shortest valid text, "0/10", has four characters. Stopping here on anything
            // shorter keeps the subtraction in the next check from wrapping below zero.
            ASSERT_GE(t->text.size(), 4u) << t->text;
            EXPECT_EQ(t->text.substr(t->text.size() - 3), "/10");
            // stoi stops at the slash, so "7/10" reads as 7.
            const int mark = std::stoi(t->text);
            EXPECT_GE(mark, c.lo);
            EXPECT_LE(mark, c.hi);
        }
        EXPECT_EQ(g.mixer().count(Kind::Start, c.verdict), 1u);
        EXPECT_EQ(g.mixer().count(Kind::Start, "effect7"), 1u);  // the judges' own chime
        for (const auto& f : j->charecterANimations)
            if (f->active()) {
                EXPECT_EQ(f->get<gb::Animation>()->current_state(), c.state);
            }
        EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
    }
}

TEST_F(JudgeTable, NextEndsTheOrderAtABreakAndTakesANewOne) {
    gb::Game g(options());
    ASSERT_NE(judge(g, 0), nullptr);
    // The tray is made after the first judging and kept, so the scene is loaded a second time to
    // let its start find the tray and place it.
    gb::GameObject& tray = g.world().create("tray_with_order");
    g.world().keep_across_loads(tray);
    ASSERT_TRUE(g.load("FinalScene"));
    g.frame();
    JudgeScene* j = g.script<JudgeScene>("Judge");
    ASSERT_NE(j, nullptr);
    EXPECT_FLOAT_EQ(tray.position().x, JudgeScene::kTrayPosition.x);
    EXPECT_FLOAT_EQ(tray.scale().y, JudgeScene::kTrayScale.y);
    // The reference turns false once the tray is destroyed, which lets the test ask about it after
    // the plain C++ reference has become unusable.
    const auto tray_ref = tray.ref();

    j->Home_last_scene();
    j->Home_last_scene();  // a second tap changes nothing
    g.frame();
    EXPECT_EQ(g.ads().count("show_interstitial"), 1);
    EXPECT_FALSE(OrderControler::inst);
    EXPECT_FALSE(tray_ref);
    EXPECT_TRUE(g.find("Loading"));
    // Gives the loading step time to finish. The old controller was gone before it, so the one
    // found afterwards is new and starts at 0 points.
    g.run_for(0.6);
    EXPECT_EQ(g.world().scenes().current(), "orderScene");
    EXPECT_TRUE(OrderControler::inst);
    EXPECT_FLOAT_EQ(OrderControler::inst->Points, 0);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// The final scene is loaded directly, with no order scene before it, so there is neither an order
// to compare nor a tray. It must still finish counting and lead on to a new order.
TEST_F(JudgeTable, WorksWithoutTrayBackdropSprinklesOrOrder) {
    gb::Game g(options());
    ASSERT_TRUE(g.load("FinalScene"));
    g.run_for(1.5);
    JudgeScene* j = g.script<JudgeScene>("Judge");
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->counted());
    EXPECT_TRUE(g.find("Canvas/NextButton"));
    j->Home_last_scene();
    g.run_for(0.6);
    EXPECT_EQ(g.world().scenes().current(), "orderScene");
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(JudgeTable, TheSprinklesStayOnTheCakeAndTheBackdropGoesWithTheTray) {
    gb::Game g(options());
    ASSERT_NE(judge(g, 0), nullptr);
    gb::GameObject& bg = g.world().create("cakeBg");
    g.world().keep_across_loads(bg);
    gb::GameObject& tray = g.world().create("tray_with_order");
    g.world().keep_across_loads(tray);
    gb::GameObject& holder = g.world().create("deco2_obj", &tray);
    gb::GameObject& burst = g.world().create("sprinkle_2(Clone)", &holder);
    // An offset that is easy to recognise: if the scene moved or rescaled the bursts, x would no
    // longer be 3 or the scale 1.
    burst.set_position({3, 4, 0});
    ASSERT_TRUE(g.load("FinalScene"));
    g.frame();
    // At this point the backdrop is hidden but still exists; it is destroyed when the player moves
    // on, which the reference below shows.
    EXPECT_FALSE(bg.active_self());
    // The bursts stay on the cake, where the child put them.
    EXPECT_FLOAT_EQ(holder.position().y, 0);
    EXPECT_FLOAT_EQ(burst.position().x, 3);
    EXPECT_FLOAT_EQ(burst.scale().x, 1);
    const auto bg_ref = bg.ref();
    g.script<JudgeScene>("Judge")->Home_last_scene();
    g.frame();
    EXPECT_FALSE(bg_ref);
}

}  // namespace
