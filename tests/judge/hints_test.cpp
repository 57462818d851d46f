/*
 * Checks the idle hand, which appears after five seconds without a touch, and the two reminder
 * panels that open from a button. Tests choose the mode through a static before building the game,
 * then press, hold, release and wait while watching which objects show and how far a panel has
 * scaled. The panels share static popup flags with the rest of the game, so the fixture resets the
 * statics before and after each test.
 */
#include <gtest/gtest.h>

#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/Hint_button_script.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/Wating_for_hint_script.h"
#include "orders/hint_script.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;

class Hints : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }
};

TEST_F(Hints, TheIdleHandShowsAfterFiveQuietSecondsOnlyInItsMode) {
    struct Case {
        int mode;
        const char* hand;
        const char* other;
    } cases[] = {{mainMenuScript::kOrderMode, "Canvas/Hand", "Canvas/MenuHand"},
                 {mainMenuScript::kMenuMode, "Canvas/MenuHand", "Canvas/Hand"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set before the game is built and the scene loaded, so the hint scripts see the right
        // mode from their first frame.
        mainMenuScript::Mode = c.mode;
        gb::Game g(options(kFixtures));
        ASSERT_TRUE(g.load("hints"));
        // Checks at 4.9 s and about 5.1 s bracket the five second wait without depending on one
        // exact frame.
        g.run_for(4.9);
        EXPECT_FALSE(g.find(c.hand));
        g.run_for(0.2);
        EXPECT_TRUE(g.find(c.hand));
        EXPECT_FALSE(g.find(c.other));
        // A touch hides it; five quiet seconds after the finger lifts it is back.
        ASSERT_TRUE(g.press("Canvas/Spot"));
        EXPECT_FALSE(g.find(c.hand));
        // Longer than the five second wait, so a timer that kept running under a held finger would
        // show the hand here.
        g.run_for(6);
        EXPECT_FALSE(g.find(c.hand));  // still held
        g.release();
        // Quiet time counts from the release and not from the press: the six seconds held add
        // nothing, and the hand returns only after about 5.1 s more.
        g.run_for(4.9);
        EXPECT_FALSE(g.find(c.hand));
        g.run_for(0.2);
        EXPECT_TRUE(g.find(c.hand));
    }
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    gb::Game g(options(kFixtures));
    ASSERT_TRUE(g.load("hints"));
    // Runs past the five seconds, so neither hand may appear in free mode however long the player
    // waits.
    g.run_for(6);
    EXPECT_FALSE(g.find("Canvas/Hand"));
    EXPECT_FALSE(g.find("Canvas/MenuHand"));
}

TEST_F(Hints, TheOrderReminderOpensClosesAndKeepsTheIdleHandAway) {
    mainMenuScript::Mode = mainMenuScript::kOrderMode;
    gb::Game g(options(kFixtures));
    ASSERT_TRUE(g.load("hints"));
    g.frame();
    // A closed panel is shrunk to scale zero but stays active, so find can reach it and the
    // pointer serves for the whole test.
    gb::GameObject* panel = g.find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);

    cakeMainMenu::hint_active = true;  // blocked until the cake choice clears it
    ASSERT_TRUE(g.tap("Canvas/Reminder"));
    // The same wait as for the successful opening below, so a scale of zero means the tap was
    // refused and not that the panel was still growing.
    g.run_for(1.1);
    EXPECT_EQ(panel->scale().x, 0);
    EXPECT_EQ(g.ads().count("show_interstitial"), 0);

    cakeMainMenu::hint_active = false;
    ASSERT_TRUE(g.tap("Canvas/Reminder"));
    EXPECT_TRUE(Wating_for_hint_order::popup_value_ORDER);
    EXPECT_FALSE(g.find("Canvas/Reminder"));
    EXPECT_EQ(g.ads().count("show_interstitial"), 0);  // mid-step: no ad
    g.run_for(1.1);
    EXPECT_FLOAT_EQ(panel->scale().x, hint_script::kShownScale);
    g.run_for(6);
    EXPECT_FALSE(g.find("Canvas/Hand"));  // never while the reminder is open

    ASSERT_TRUE(g.tap("Canvas/Panel/Close"));
    EXPECT_FALSE(Wating_for_hint_order::popup_value_ORDER);
    // Read straight after the tap with no time stepped, so closing this panel is immediate, while
    // opening it takes time.
    EXPECT_EQ(panel->scale().x, 0);
    EXPECT_TRUE(g.find("Canvas/Reminder"));
    // The hand comes back only after a new quiet period following the closing tap; time spent with
    // the reminder open does not count.
    g.run_for(5.2);
    EXPECT_TRUE(g.find("Canvas/Hand"));
}

TEST_F(Hints, TheMenuQuestionMarkOpensTheDishPanelOnTheCakeChoice) {
    mainMenuScript::Mode = mainMenuScript::kMenuMode;
    gb::Game g(options());
    ASSERT_TRUE(g.load("Cake_selection")) << g.world().scenes().last_error();
    // The button is not expected at once, so the scene runs for a while before it is looked up.
    g.run_for(2.6);
    ASSERT_TRUE(g.find("Canvas/AD"));
    gb::GameObject* panel = g.find("Canvas/hint_panle");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(g.tap("Canvas/AD"));
    EXPECT_TRUE(Wating_for_hint_script::popup_value);
    EXPECT_EQ(g.ads().count("show_interstitial"), 0);  // mid-step: no ad
    g.run_for(0.6);
    EXPECT_FLOAT_EQ(panel->scale().x, Hint_button_script::kShownScale);
    // A press anywhere on the panel shrinks it away.
    ASSERT_TRUE(g.tap("Canvas/hint_panle"));
    EXPECT_FALSE(Wating_for_hint_script::popup_value);
    // Unlike the order reminder, this panel shrinks over time: the flag clears at the tap, but the
    // scale is checked only after the wait.
    g.run_for(0.6);
    EXPECT_FLOAT_EQ(panel->scale().x, 0);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();

    // Only the object named "AD" is the reminder button.
    g.find("Canvas/AD")->set_name("ADX");
    // Calls the handler directly on the renamed object, so the flag staying false is down to the
    // name check and not to a missed tap.
    g.script<Hint_button_script>("Canvas/ADX")->Hint_Button();
    EXPECT_FALSE(Wating_for_hint_script::popup_value);
}

}  // namespace
