// The cupcake oven's switch states, and the way home from every scene of the
// chain.
#include <gtest/gtest.h>

#include "kitchen/finish/cupcake_MN.h"
#include "kitchen/finish/cupcake_OvenBtn_MN.h"
#include "platform/engine/button.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/cupcake/cupcake_game.h"

namespace {

using cupcake_test::CupcakeGame;

// Fixture for the baking scene with cup design 3. The tests begin with the tray outside the oven,
// and tray_in takes them to the point where the switch can be used.
class Oven : public ::testing::Test {
protected:
    CupcakeGame c{"5-cupcake_baking", 3};
    cupcake_OvenBtn_MN& oven() { return c.script<cupcake_OvenBtn_MN>("OvenSwitch"); }
    bool switch_usable() { return c.obj("OvenSwitch").get<gb::Button>()->interactable; }
    // The order matters: "close" is tapped before the tray is dragged and "open" after it. A
    // failed ASSERT ends just this helper, so the test checks the result again.
    void tray_in() {
        c.g.run_for(1.1);
        ASSERT_TRUE(c.g.tap("close"));
        c.g.frame();
        ASSERT_TRUE(c.g.drag("Tray", "CupPositon"));
        c.g.frame();
        ASSERT_TRUE(c.g.tap("open"));
        c.g.frame();
    }
};

TEST_F(Oven, TheCupsWearTheChosenDesign) {
    for (const char* cup : {"Cup1", "Cup4"}) EXPECT_EQ(c.obj(cup).get<gb::UiImage>()->picture, "cup_3");
}

TEST_F(Oven, TheSwitchWaitsForTheTrayAndTheBarAndThenStopsForGood) {
    EXPECT_FALSE(switch_usable()) << "no bake before the tray is in";
    tray_in();
    ASSERT_TRUE(cupcake_MN::_inst.get()->in_oven());
    ASSERT_TRUE(switch_usable());
    // The first press starts the bake and locks the switch, while the count stays at 0.
    ASSERT_TRUE(c.g.tap("OvenSwitch"));
    c.g.frame();
    EXPECT_EQ(oven().btn_click_count, 0) << "the first press does not count the bake as done";
    EXPECT_FALSE(switch_usable());
    // The count reaches 1 through the bake running its course, not through a press, so the test
    // waits for it, for up to 10 seconds.
    c.g.run_until([&] { return oven().btn_click_count == 1; }, 10);
    EXPECT_TRUE(switch_usable());
    EXPECT_EQ(c.obj("cc2").get<gb::UiImage>()->picture, "cupcake_dome") << "the four cupcakes are baked";
    EXPECT_FALSE(c.active("NextButton"));
    // The second press is the one that brings the next button.
    ASSERT_TRUE(c.g.tap("OvenSwitch"));
    c.g.frame();
    EXPECT_TRUE(c.active("NextButton"));
    EXPECT_FALSE(switch_usable()) << "switched off for good";
}

// Every scene of the chain: its home button leads to the main menu.
TEST(CupcakeHome, EveryScenesHomeButtonLeadsToTheMainMenu) {
    for (const char* scene : {"1-cup_cake_selection", "2-cupCake_Mixing", "3-cupcake_cupSelection", "4-cupcake_Filling",
                              "5-cupcake_baking", "6-cupcake_creaming", "7-cupcake_decoration"}) {
        // A new game for each scene, so the class-wide values are reset and no scene depends on
        // the one before.
        CupcakeGame c(scene);
        ASSERT_TRUE(c.g.tap("HomeButton")) << scene;
        // Leaves half a second for the change of scene before the current one is read.
        c.g.run_for(0.5);
        EXPECT_EQ(c.g.world().scenes().current(), "MainMene") << scene;
    }
}

}  // namespace
