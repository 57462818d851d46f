// The fruit panel of menu mode, and the fruit's scoring, on the real scene.
// The menu orders come from the menu book scene, where a dish is chosen.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cake_steps.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/world.h"
#include "tests/kitchen_mixing/mixing_game.h"

namespace {

using mixing_test::MixingGame;

// Drop target inside the panel. The shelf objects count from 1 and the pictures from 0, so
// dropping fruite4 here gives fruit_3.
constexpr const char* kPlate = "plate_furite_panal";

// Menu mode with the plain dish `dish` (1-based) chosen in the menu book;
// its fruit is "fruit_1" for dish 1.
void choose_dish(MixingGame& m, int dish, float points = 1) {
    // The MixingGame constructor has already loaded the mixing screen without a menu order, so
    // this goes to the menu book and loads the screen again with one. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    ASSERT_TRUE(m.g.load("Selction"));
    m.g.frame();
    // Set after the constructor, which puts the score back to 1, and before the mixing screen
    // loads.
    Menu_order_selection::Menu_order_points = points;
    MenuSelection* menu = m.g.script<MenuSelection>("MenuDirector");
    ASSERT_NE(menu, nullptr);
    menu->Menu_Selection(dish);
    m.g.frame();
    ASSERT_TRUE(m.g.load("cake_mixing"));
    m.g.frame();
    ASSERT_NE(Menu_order_selection::Ins.get(), nullptr);
}

// Plays the recipe through the flour, after which the plate can be tapped. On return the panel is
// still sliding in, so callers wait about 1.6 seconds before dropping a fruit.
void open_panel(MixingGame& m) {
    m.up_to_fruit();
    ASSERT_TRUE(m.touchable("fruitPlate"));
    ASSERT_TRUE(m.picture_shown("fruit_hand"));
    ASSERT_TRUE(m.g.tap("fruitPlate"));
    m.g.frame();
}

TEST(FruitPanel, ClosedArmedChosenReset) {
    MixingGame m({3, 0, 0});
    choose_dish(m, 1);
    open_panel(m);
    ASSERT_NE(m.g.find("FuritePanle"), nullptr);
    EXPECT_FALSE(m.touchable("fruitPlate"));
    FuriteSelection* panel = FuriteSelection::inst.get();
    ASSERT_NE(panel, nullptr);

    // Sliding in: a drop is ignored.
    m.g.run_for(0.5);
    // isok is the panel's gate for drops: still off after half a second, on once 1.6 seconds have
    // passed in all.
    EXPECT_FALSE(panel->isok);
    m.g.drag("fruite3", kPlate);
    m.g.frames(2);
    EXPECT_FALSE(panel->chosen());
    EXPECT_EQ(FuriteSelection::Furite_no, 0);
    EXPECT_EQ(m.g.find("furite"), nullptr) << "nothing to drop into the bowl before a choice";

    m.g.run_for(1.1);
    EXPECT_TRUE(panel->isok);
    // oldPosition counts from 0, so fruite3 belongs to entry 2.
    EXPECT_EQ(m.obj("fruite3").position().x, panel->oldPosition[2].x) << "the ignored fruit is back on the shelf";
    EXPECT_EQ(m.obj("fruite3").position().y, panel->oldPosition[2].y);
    m.g.drag("fruite4", kPlate);
    m.g.frames(2);
    EXPECT_EQ(FuriteSelection::Furite_no, 3);
    EXPECT_NE(m.g.find("next"), nullptr);
    // Dish 1 wants fruit_1. A wrong choice may still go on with next, but reset is offered as
    // well.
    EXPECT_NE(m.g.find("reset"), nullptr) << "fruit_3 is not the dish's fruit";
    EXPECT_EQ(m.picture("furite"), "fruit_3");
    EXPECT_TRUE(m.pulsing("furite"));
    // With a choice made, the shelf fruits lose their drag scripts, so a second one cannot replace
    // it.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(kitchen::has_drag_script(m.obj("fruite" + std::to_string(i)))) << i;

    // Reset has to undo the whole choice: the number, the buttons, the fruit for the bowl, and
    // each shelf fruit's script, picture, parent and position.
    panel->Reset();
    m.g.frame();
    EXPECT_EQ(FuriteSelection::Furite_no, 0);
    EXPECT_EQ(m.g.find("next"), nullptr);
    EXPECT_EQ(m.g.find("reset"), nullptr);
    EXPECT_EQ(m.g.find("furite"), nullptr);
    for (size_t i = 0; i < panel->other_gameObject.size(); ++i) {
        gb::GameObject& f = m.obj("fruite" + std::to_string(i + 1));
        EXPECT_TRUE(kitchen::has_drag_script(f)) << i;
        EXPECT_TRUE(m.picture_shown(f.name())) << i;
        EXPECT_EQ(f.parent(), panel->shilf.get());
        EXPECT_EQ(f.position().x, panel->oldPosition[i].x) << i;
        EXPECT_EQ(f.position().y, panel->oldPosition[i].y) << i;
    }

    // The right fruit: next, no reset, and no cost when it lands.
    m.g.drag("fruite2", kPlate);
    // fruite2 carries fruit_1, which is what dish 1 asks for.
    m.g.frames(2);
    EXPECT_EQ(FuriteSelection::Furite_no, 1);
    EXPECT_NE(m.g.find("next"), nullptr);
    EXPECT_EQ(m.g.find("reset"), nullptr);
    m.add_fruit();
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1);
    EXPECT_EQ(cake_Controler_MN::star_pos, 180);
    EXPECT_EQ(m.g.find("FuritePanle"), nullptr);
    EXPECT_EQ(m.g.world().script_errors(), 0) << m.g.world().last_script_error();
}

// A wrong fruit costs 0.1 points and moves the star 36 to the left, from 180 to 144. The limit is
// tested before the cost is taken, so 0.06 passes and ends at -0.04, while 0.04 stays as it is and
// the star does not move.
TEST(FruitPanel, AWrongFruitCostsOnlyWhileTheScoreIsAtLeastFiveHundredths) {
    struct Case {
        float points;
        float after;
        float star;
    };
    const Case cases[] = {{1.0f, 0.9f, 144}, {0.06f, -0.04f, 144}, {0.04f, 0.04f, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        MixingGame m({3, 0, 0});
        choose_dish(m, 1, c.points);
        open_panel(m);
        m.g.run_for(1.6);
        m.g.drag("fruite1", kPlate);  // fruit_0, the dish wants fruit_1
        m.g.frames(2);
        m.add_fruit();
        EXPECT_NEAR(Menu_order_selection::Menu_order_points, c.after, 1e-5);
        EXPECT_EQ(cake_Controler_MN::star_pos, c.star);
        // star_pos changes at once but the Star object needs time to get there. The bar cannot
        // show less than empty, so a score of -0.04 is expected as a fill of 0.
        m.g.run_for(0.6);
        EXPECT_EQ(m.obj("Star").position().x, c.star);
        EXPECT_NEAR(m.obj("Fill").get<gb::UiImage>()->fill_amount, std::max(c.after, 0.0f), 1e-5);
    }
}

TEST(FruitPanel, TheFruitIsScoredOnlyInMenuModeAgainstLiveMenuOrders) {
    // A menu game was played before: its dish kind stays, its orders are gone.
    MixingGame m({1, 0, 0});
    // These leftovers are set after the constructor, which would clear them. In mode 1 they must
    // not bring in menu scoring, so the points stay at 1 and the star at 180.
    MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
    MenuSelection::menu_value = 2;
    m.up_to_fruit();
    m.add_fruit();
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1);
    EXPECT_EQ(cake_Controler_MN::star_pos, 180);
    EXPECT_EQ(m.g.world().script_errors(), 0) << m.g.world().last_script_error();
}

TEST(FruitPanel, AMenuGameKeepsTheChildsFruitOnLevelsEighteenToTwenty) {
    MixingGame m({3, 19, 0});
    choose_dish(m, 1);
    // In mode 2, level 19 puts its own fruit_1 on the fruit and in the bowl. Here the child's
    // fruite5 has to win, so both pictures must be fruit_4.
    GameManager::Instance().levelNo = 19;
    open_panel(m);
    m.g.run_for(1.6);
    m.g.drag("fruite5", kPlate);
    m.g.frames(2);
    EXPECT_EQ(m.picture("furite"), "fruit_4");
    EXPECT_EQ(m.picture("fruite_in_bowl"), "fruit_4");
}

}  // namespace
