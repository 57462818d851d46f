// The parental gate in front of the parents' corner, on the real main menu.
#include <gtest/gtest.h>

#include <random>

#include "core/ParentalGate.h"
#include "menus/mainMenuScript.h"
#include "tests/parents/parents_game.h"

using namespace parents_test;

namespace {

// Enters the digits in order through the on-screen keys. A failed ASSERT leaves this helper but
// not the calling test.
void answer(gb::Game& g, const std::array<int, ParentalGate::kDigits>& digits) {
    for (int d : digits) ASSERT_TRUE(tap_digit(g, d)) << "key " << d;
}

// Moves the last digit up by one, with 9 going round to 0, so the answer differs from the right
// one in exactly one place and the miss shows only at the last key.
std::array<int, ParentalGate::kDigits> wrong_for(const std::array<int, ParentalGate::kDigits>& right) {
    auto wrong = right;
    wrong.back() = (wrong.back() + 1) % 10;
    return wrong;
}

bool panel_shown(gb::Game& g, const char* path) { return g.find(path) != nullptr; }

}  // namespace

TEST(ParentalGate, TheGrownUpButtonOpensTheGateNotTheCorner) {
    auto g = make_game();
    open_menu(*g);
    ASSERT_EQ(gate(*g), nullptr);
    ASSERT_TRUE(g->tap("ParentsButton"));
    g->frame();
    ParentalGate* p = gate(*g);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->purpose(), "parents_corner");
    EXPECT_EQ(g->world().scenes().current(), "MainMene");
    // The challenge is spelled out: nothing to read for a child, nothing to remember.
    const gb::Text* prompt = p->prompt.get();
    ASSERT_NE(prompt, nullptr);
    // The prompt must hold the digits as words, and the next check makes sure that the first one
    // does not also appear as a numeral.
    EXPECT_NE(prompt->text.find(ParentalGate::in_words(p->challenge())), std::string::npos) << prompt->text;
    EXPECT_EQ(prompt->text.find(std::to_string(p->challenge()[0])), std::string::npos) << prompt->text;
}

TEST(ParentalGate, TheRightAnswerOpensTheCorner) {
    auto g = make_game();
    open_menu(*g);
    g->tap("ParentsButton");
    g->frame();
    ParentalGate* p = gate(*g);
    ASSERT_NE(p, nullptr);
    answer(*g, p->challenge());
    g->frames(2);
    EXPECT_EQ(g->world().scenes().current(), "parents_corner");
    EXPECT_EQ(gate(*g), nullptr);
}

// Misses the challenge kTries times, then checks the shut gate, the rest period and the fresh
// start after it.
TEST(ParentalGate, AWrongAnswerAsksAgainAndThreeCloseTheGate) {
    auto g = make_game();
    open_menu(*g);
    g->tap("ParentsButton");
    g->frame();
    for (int miss = 1; miss <= ParentalGate::kTries; ++miss) {
        // Looked up anew in each round, and the challenge is read from it again, so the test does
        // not depend on the gate keeping its digits after a miss.
        ParentalGate* p = gate(*g);
        ASSERT_NE(p, nullptr) << "miss " << miss;
        answer(*g, wrong_for(p->challenge()));
        EXPECT_EQ(g->world().scenes().current(), "MainMene");
        // The last miss is left out because the gate is then on its way to closing and may no
        // longer be found.
        if (miss < ParentalGate::kTries) {
            ASSERT_NE(gate(*g), nullptr);
            EXPECT_EQ(gate(*g)->misses(), miss);
            EXPECT_NE(gate(*g)->prompt->text.find("Not quite"), std::string::npos);
        }
    }
    g->frame();
    EXPECT_EQ(gate(*g), nullptr) << "the gate shuts after the last miss: no dead end";
    // The menu is usable at once; the gate itself rests a while before it opens afresh.
    ASSERT_TRUE(g->tap("ParentsButton"));
    g->frame();
    EXPECT_EQ(gate(*g), nullptr);
    g->run_for(ParentalGate::kRestAfterMisses);
    ASSERT_TRUE(g->tap("ParentsButton"));
    g->frame();
    ASSERT_NE(gate(*g), nullptr);
    EXPECT_EQ(gate(*g)->misses(), 0);
}

TEST(ParentalGate, TheCloseButtonAndTheBackKeyLeaveIt) {
    // Each way out gets a new game, so the second round does not start from what the first left
    // behind.
    for (bool by_back : {false, true}) {
        auto g = make_game();
        open_menu(*g);
        g->tap("ParentsButton");
        g->frame();
        ASSERT_NE(gate(*g), nullptr);
        if (by_back)
            g->back();
        else
            ASSERT_TRUE(g->tap("parental_gate(Clone)/Panel/CloseButton"));
        g->frames(2);
        EXPECT_EQ(gate(*g), nullptr) << (by_back ? "back key" : "close button");
        EXPECT_EQ(g->world().scenes().current(), "MainMene");
        // The key closed the gate only: the menu's rating or exit panel stays shut.
        EXPECT_FALSE(panel_shown(*g, "Panels/RatePanel"));
        EXPECT_FALSE(panel_shown(*g, "Panels/ExitPanel"));
        // The button must take a tap again, which shows that nothing is left covering the menu.
        EXPECT_TRUE(g->tap("ParentsButton"));
    }
}

TEST(ParentalGate, TheGateCoversTheMenuWhileOpen) {
    auto g = make_game();
    open_menu(*g);
    g->tap("ParentsButton");
    g->frame();
    ASSERT_NE(gate(*g), nullptr);
    // A press on the play button lands on the gate's shade instead.
    gb::GameObject* play = g->find("FreeButton");
    ASSERT_NE(play, nullptr);
    // Pressed by screen position and not by object name, so whatever lies on top at that point
    // receives it.
    gb::Vec2 at = g->screen_point(*play);
    g->press_at(at);
    g->release_at(at);
    // Leaves time for a delayed start, so a press that did reach the play button would show up as
    // a changed Mode or scene.
    g->run_for(2.0);
    EXPECT_EQ(mainMenuScript::Mode, 0);
    EXPECT_EQ(g->world().scenes().current(), "MainMene");
    EXPECT_NE(gate(*g), nullptr);
}

TEST(ParentalGate, RandomTapsNeverOpenTheCorner) {
    auto g = make_game();
    open_menu(*g);
    // The fixed seed repeats the same taps on each run, so a failure can be replayed.
    std::mt19937 rng(20261224);
    gb::Vec2 centre{};
    int openings = 0;
    for (int tap = 0; tap < 3000; ++tap) {
        // Keeps tapping the button, one frame a time, until a gate opens; this also sits out the
        // rest after three misses.
        while (!gate(*g)) {
            ASSERT_TRUE(g->tap("ParentsButton"));
            g->frame();
            if (!gate(*g)) continue;  // resting after three misses
            centre = g->screen_point(*g->find("parental_gate(Clone)"));
            ++openings;
        }
        // The taps cover 1920 by 1080 units around the gate's centre, so they meet its keys, its
        // close button and the shade around them.
        std::uniform_real_distribution<float> x(centre.x - 960, centre.x + 960), y(centre.y - 540, centre.y + 540);
        gb::Vec2 at{x(rng), y(rng)};
        g->press_at(at);
        g->release_at(at);
        g->frame();
        ASSERT_EQ(g->world().scenes().current(), "MainMene") << "after " << tap << " random taps";
    }
    // More than one opening proves that the gate was closed and opened again along the way, and
    // that the taps did not all land on empty space.
    EXPECT_GT(openings, 1) << "the random taps met the gate's close button or its miss limit";
}
