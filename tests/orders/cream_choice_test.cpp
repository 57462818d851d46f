/*
 * Taps the cream buttons of the cupcake and cookies selection scripts and checks that the static
 * choice and the pictures on screen agree. The fixture clears the shared statics, loads a small
 * scene from the fixtures folder and runs one frame, so each test starts with nothing chosen. Both
 * tests tap two buttons in turn, so the second round also shows that a new choice replaces the
 * earlier one.
 */
#include <gtest/gtest.h>

#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "platform/engine/animation.h"
#include "platform/engine/particles.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;

class CreamChoice : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        ASSERT_TRUE(g.load("cream_choices")) << g.world().scenes().last_error();
        g.frame();
    }
    void TearDown() override { reset_statics(); }

    // Whether world().find returns an object decides the answer; no active flag is read here.
    bool shown(const char* name) {
        const gb::GameObject* o = g.world().find(name);
        return o != nullptr;
    }

    gb::Game g{options(kFixtures)};
};

TEST_F(CreamChoice, CupcakeCreamAndTubeFollowTheLastChoice) {
    auto* s = g.script<cup_cake_selection_MN>("Choices");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown("Canvas/Tube"));
    EXPECT_FALSE(s->hit->alive());

    struct Step {
        const char* button;
        int value;
        const char* cream;
        const char* tube;
    };
    // Both picture numbers are the value plus one: 2 gives cream_3 and topping_3. The 0 comes last
    // because it is also the reset value, so it proves something only after a 2 has been stored.
    const Step steps[] = {{"Canvas/CupButtons/CupCream2", 2, "cream_3", "topping_3"},
                          {"Canvas/CupButtons/CupCream0", 0, "cream_1", "topping_1"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(g.tap(step.button));
        EXPECT_EQ(cup_cake_selection_MN::cupCake_value, step.value);
        EXPECT_TRUE(shown("Canvas/Tube"));
        EXPECT_TRUE(s->hit->alive());
        EXPECT_EQ(s->creem->picture, step.cream);
        EXPECT_EQ(s->tube->picture, step.tube);
    }
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(CreamChoice, CookiesCupToolAndCreamFollowTheLastChoice) {
    auto* s = g.script<cookies_selection_script_MN>("Choices");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown("Canvas/CookieCup"));
    EXPECT_FALSE(shown("Canvas/CookieTool"));
    g.run_for(1.1);  // the buttons have come in

    struct Step {
        const char* button;
        int value;
        const char* cup;
        const char* tool;
        const char* cream;
    };
    // Each list has its own offset from the value: 1 gives cream_3 (plus two), topping_5 (plus
    // four) and sprinkle_1 (no offset).
    const Step steps[] = {{"Canvas/CookieButtons/CookieCream1", 1, "cream_3", "topping_5", "sprinkle_1"},
                          {"Canvas/CookieButtons/CookieCream0", 0, "cream_2", "topping_4", "sprinkle_0"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(g.tap(step.button));
        EXPECT_EQ(cookies_selection_script_MN::cookies_value, step.value);
        EXPECT_TRUE(shown("Canvas/CookieCup"));
        EXPECT_TRUE(shown("Canvas/CookieTool"));
        EXPECT_EQ(s->cup->picture, step.cup);
        EXPECT_EQ(s->tool->picture, step.tool);
        EXPECT_EQ(s->creem->picture, step.cream);
    }

    gb::GameObject* content = s->content.get();
    ASSERT_NE(content->get<gb::Animation>(), nullptr);
    // Called by name, without waiting for the animation to reach its end. The handler has to drop
    // the Animation component and leave the content at the origin, while the object itself stays.
    ASSERT_TRUE(s->call("End_animation"));
    EXPECT_EQ(content->get<gb::Animation>(), nullptr);
    EXPECT_EQ(content->position(), (gb::Vec3{0, 0, 0}));
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

}  // namespace
