// The game's toast display on the real scenes: one message at a time, in
// order, kept across scene loads, never taking a press.
#include <gtest/gtest.h>

#include "core/toast_board.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/headless/press_check.h"
#include "tests/levels/levels_game.h"

namespace {

using levels_test::LevelsGame;

struct Board {
    ToastBoard toasts;  // outlives the game's world
    LevelsGame m;
    Board() { m.g().world().add_system(toasts); }
    ~Board() { m.g().world().remove_system(toasts); }
    gb::Game& g() { return m.g(); }
    std::string label() {
        auto* text = g().script<gb::Text>(ToastBoard::kLabelName);
        return text ? text->text : "";
    }
};

TEST(ToastBoard, MessagesShowOneAtATimeInOrder) {
    Board b;
    ASSERT_TRUE(b.m.open("levelSelecion"));
    gb::toast(b.g().world(), "Rewarded Video Ad Failed");
    gb::toast(b.g().world(), "Rewarded Video Ad Failed");  // a burst of one failure reads once
    gb::toast(b.g().world(), "No, Network Available");
    b.g().frame();
    EXPECT_EQ(b.label(), "Rewarded Video Ad Failed");
    b.g().run_for(ToastBoard::kShowSeconds / 2);
    EXPECT_EQ(b.label(), "Rewarded Video Ad Failed") << "it stays long enough to be seen";
    b.g().run_for(ToastBoard::kShowSeconds / 2 + 0.1);
    EXPECT_EQ(b.label(), "No, Network Available");
    b.g().run_for(ToastBoard::kShowSeconds + 0.1);
    EXPECT_EQ(b.toasts.showing(), "");
    EXPECT_EQ(b.g().find(ToastBoard::kBoardName), nullptr) << "gone once nothing waits";
}

TEST(ToastBoard, StaysOverTheNextSceneAndTakesNoPress) {
    Board b;
    ASSERT_TRUE(b.m.open("levelSelecion"));
    gb::toast(b.g().world(), "Ad Not available");
    b.g().frame();
    ASSERT_TRUE(b.g().load("MainMene"));
    b.g().frame();
    EXPECT_EQ(b.label(), "Ad Not available");
    ASSERT_TRUE(b.g().load("levelSelecion"));
    b.g().frames(2);
    ASSERT_EQ(b.label(), "Ad Not available");
    // The middle of the ladder's bottom row stands under the pill: it still
    // takes its taps.
    gb::GameObject* stone = b.g().find("Locked23");
    ASSERT_NE(stone, nullptr);
    gb::PressAim aim = gb::aim_press(b.g().world(), *stone);
    EXPECT_TRUE(aim.reaches) << aim.why;
    gb::GameObject* home = b.g().find("HomeButton");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(gb::aim_press(b.g().world(), *home).reaches);
}

TEST(ToastBoard, OnlyTheNewestFewWait) {
    Board b;
    ASSERT_TRUE(b.m.open("levelSelecion"));
    for (const char* text : {"one", "two", "three", "four", "five"}) gb::toast(b.g().world(), text);
    b.g().frame();
    EXPECT_EQ(b.label(), "three") << "the oldest of a long queue are dropped";
    EXPECT_EQ(b.toasts.waiting(), ToastBoard::kMostWaiting - 1);
}

}  // namespace
