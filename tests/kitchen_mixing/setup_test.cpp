// What the controller prepares for each mode when the screen starts.
#include <gtest/gtest.h>

#include "kitchen/prep/cake_Controler_MN.h"
#include "menus/Menu_order_selection.h"
#include "platform/engine/world.h"
#include "tests/kitchen_mixing/mixing_game.h"

namespace {

using mixing_test::MixingGame;
using mixing_test::Start;

TEST(MixingSetUp, TheFruitOfEachModeAndLevel) {
    struct Case {
        Start start;
        bool fruit_shown;
        const char* fruit;  // on the fruit and in the bowl
        bool score_bar;
    };
    const Case cases[] = {
        {{1, 0, 2}, true, "fruit_2", false},   // order mode: the flavour's fruit
        {{1, 19, 3}, true, "fruit_3", false},  // the level table is not for orders
        {{2, 5, 3}, true, "fruit_0", false},   // level 5: the scene's own fruit
        {{2, 18, 3}, true, "fruit_0", false}, {{2, 19, 3}, true, "fruit_1", false},
        {{2, 20, 3}, true, "fruit_2", false}, {{2, 21, 3}, true, "fruit_1", false},
        {{2, 22, 3}, true, "fruit_0", false}, {{2, 23, 0}, true, "fruit_2", false},
        {{2, 24, 3}, true, "fruit_0", false},
        {{3, 18, 1}, false, "fruit_0", true},  // menu mode: hidden until the panel hands it over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.start.mode << " level " << c.start.level);
        MixingGame m(c.start);
        EXPECT_EQ(m.g.find("furite") != nullptr, c.fruit_shown);
        if (c.fruit_shown) {
            EXPECT_EQ(m.picture("furite"), c.fruit);
        }
        EXPECT_EQ(m.picture("fruite_in_bowl"), c.fruit);
        EXPECT_EQ(m.g.find("ScoreBar") != nullptr, c.score_bar);
        EXPECT_EQ(m.picture("FlavourFruit"), "fruit_" + std::to_string(c.start.flavour));
        EXPECT_FALSE(m.touchable("fruitPlate")) << "the plate is tapped only in menu mode, after the flour";
        EXPECT_EQ(m.g.find("FuritePanle"), nullptr);
        EXPECT_EQ(m.g.find("Next_btn"), nullptr);
        EXPECT_EQ(m.g.world().script_errors(), 0) << m.g.world().last_script_error();
    }
}

TEST(MixingSetUp, MenuModeShowsTheScoreAndPutsTheStarAt180) {
    mixing_test::reset_statics();
    Menu_order_selection::Menu_order_points = 0.7f;
    cake_Controler_MN::star_pos = 40;
    // The constructor resets the statics; set the score after it, then start again.
    MixingGame m({3, 0, 0});
    Menu_order_selection::Menu_order_points = 0.7f;
    ASSERT_TRUE(m.g.load("cake_mixing"));
    m.g.frame();
    EXPECT_EQ(cake_Controler_MN::star_pos, 180);
    gb::GameObject& star = m.obj("Star");
    EXPECT_EQ(star.position().x, 180);
    EXPECT_EQ(star.position().y, -60);
    auto* fill = m.obj("Fill").get<gb::UiImage>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->fill_amount, 0.7f);
}

TEST(MixingSetUp, ASecondControllerRemovesItself) {
    MixingGame m({1, 0, 0});
    cake_Controler_MN* first = cake_Controler_MN::Instance.get();
    ASSERT_NE(first, nullptr);
    gb::Ref<gb::GameObject> copy = m.g.world().instantiate(m.obj("Controller")).ref();
    m.g.frames(2);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(cake_Controler_MN::Instance.get(), first);
    EXPECT_FALSE(first->game_object().destroyed());
}

}  // namespace
