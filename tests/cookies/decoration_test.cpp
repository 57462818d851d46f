// The cookies decoration's bursts: the delete takes back the newest, does
// nothing on an empty list, and past 100 bursts the oldest goes; the served
// plate pays its coins once.
#include <gtest/gtest.h>

#include "kitchen/finish/cookies_decoration_controler_MN.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "tests/cookies/cookies_game.h"

namespace {

using cookies_test::CookiesGame;

// Starts on the decoration scene with the hint closed, the sprinkle tab open and a sprinkle
// picked, so a tap on "Decorator" adds a burst at once.
struct DecorGame : CookiesGame {
    DecorGame() : CookiesGame("7-cookies_decoration") {
        g.run_for(0.6);
        g.tap("HintClose");
        g.tap("TabSprinkle");
        g.tap("SprinkleGrid1");
    }
    // Goes through the controller's static reference, so it needs the scene to be loaded; the
    // result is dereferenced without a null check.
    cookies_decoration_controler_MN& deco() { return *cookies_decoration_controler_MN::_ins.get(); }
};

TEST(CookiesDecoration, DeleteTakesBackTheNewestBurst) {
    DecorGame d;
    d.g.tap("Delete");  // empty list: nothing to take back
    EXPECT_TRUE(d.deco().sprinkles_list.empty());
    for (int i = 0; i < 3; ++i) d.g.tap("Decorator");
    ASSERT_EQ(d.deco().sprinkles_list.size(), 3u);
    // Held as a Ref because its get() is read after the delete, where null is the expected answer;
    // a raw pointer could not tell that the object is gone.
    const gb::Ref<gb::GameObject> newest = d.deco().sprinkles_list.back();
    gb::GameObject* oldest = d.deco().sprinkles_list.front().get();
    d.g.tap("Delete");
    d.g.frame();
    EXPECT_EQ(d.deco().sprinkles_list.size(), 2u);
    EXPECT_EQ(d.deco().sprinkles_list.front().get(), oldest);
    EXPECT_EQ(newest.get(), nullptr) << "the newest burst is gone from the scene";
}

TEST(CookiesDecoration, MoreThanAHundredBurstsDropTheOldest) {
    DecorGame d;
    d.g.tap("Decorator");
    const gb::GameObject* first = d.deco().sprinkles_list.front().get();
    // With the first tap this makes 102 bursts, so at a limit of 100 the two oldest have left the
    // list.
    for (int i = 0; i < 101; ++i) d.g.tap("Decorator");
    EXPECT_EQ(d.deco().sprinkles_list.size(), cookies_decoration_controler_MN::kMaxBursts);
    EXPECT_NE(d.deco().sprinkles_list.front().get(), first);
}

TEST(CookiesDecoration, TheServedPlatePaysOnce) {
    DecorGame d;
    d.g.tap("Decorator");
    d.g.tap("Done");
    d.g.frame();
    EXPECT_TRUE(d.deco().plate_served());
    EXPECT_EQ(d.g.world().store().get_int("TotalCoin"), cookies_decoration_controler_MN::kPlateCoins);
    // Calls the finish directly a second time, without the button, so the unchanged total shows
    // that the payment itself happens once.
    d.deco().Finish_plate();
    EXPECT_EQ(d.g.world().store().get_int("TotalCoin"), cookies_decoration_controler_MN::kPlateCoins);
    EXPECT_NE(d.g.find("PlateHome"), nullptr);
}

}  // namespace
