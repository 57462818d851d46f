// The cupcake decoration and its finished plate on the real scene.
#include <gtest/gtest.h>

#include "kitchen/finish/cupcake_decoration_controler_script.h"
#include "kitchen/finish/cupcake_plate_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/cupcake/cupcake_game.h"

namespace {

using cupcake_test::CupcakeGame;

// Fixture on the decoration scene with cup design 1 and the default cream 0. The game member is
// built before the constructor body runs, so the body can already close the opening panel. It uses
// EXPECT because a fatal ASSERT returns from the function, which a constructor does not allow.
class Decoration : public ::testing::Test {
protected:
    Decoration() {
        c.g.run_for(0.6);
        EXPECT_TRUE(c.g.tap("Close"));
        c.g.run_for(0.6);
    }
    CupcakeGame c{"7-cupcake_decoration", 1};
    cupcake_decoration_controler_script& ctrl() {
        return c.script<cupcake_decoration_controler_script>("DecorController");
    }
    // Picks sprinkle 0 and adds one burst per tap, with a frame after each. A failed ASSERT leaves
    // this helper but not the calling test, so callers check the list sizes themselves.
    void sprinkle(int times) {
        ctrl().Sprinkles_func(0);
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(c.g.tap("DecorController"));
            c.g.frame();
        }
    }
    // Needs "Cupcake0" to be the cupcake on show, which holds for the fixture's cream 0.
    void candy() {
        ctrl().candy_selection(0);
        ASSERT_TRUE(c.g.tap("Cupcake0"));
        c.g.frames(2);
    }
};

TEST(DecorationStart, TheCupcakeOfTheChosenCreamIsShownAndTakesThePieces) {
    // Two creams are tried because the cupcake on show depends on the choice; a controller that
    // made just the first one touchable would pass with cream 0 alone.
    for (int cream : {0, 3}) {
        CupcakeGame c("7-cupcake_decoration", 2, cream);
        auto& ctrl = c.script<cupcake_decoration_controler_script>("DecorController");
        EXPECT_EQ(c.obj("CupFront").get<gb::Sprite>()->picture, "cup_2");
        ctrl.candy_selection(1);
        gb::GameObject* shown = ctrl.shown_cupcake();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->active());
        EXPECT_TRUE(kitchen::touchable(*shown)) << "the cupcake on show takes the pieces, cream " << cream;
    }
}

TEST_F(Decoration, APiecePressedOnStaysAndOneDraggedOffGoes) {
    candy();
    ASSERT_EQ(ctrl().prefab_list.size(), 1u);
    EXPECT_FALSE(kitchen::touchable(*ctrl().prefab_list.back().get())) << "a kept piece is fixed";
    ctrl().candy_selection(2);
    c.g.press_at(c.at("Cupcake0"));
    c.g.frame();
    // Drags the second piece away and then back, so the release happens over the cupcake again.
    // The piece must still go: having left once decides it, not where it is let go.
    c.g.move_to({1800, 900});
    c.g.frames(3);
    c.g.move_to(c.at("Cupcake0"));
    c.g.frames(3);
    c.g.release();
    c.g.frames(2);
    EXPECT_EQ(ctrl().prefab_list.size(), 1u) << "a piece that once left the cupcake is taken away";
}

TEST_F(Decoration, TheDeleteTakesTheNewestPieceAndKeepsTheListsInStep) {
    sprinkle(2);
    candy();
    // prefab_list holds bursts and pieces together (2 + 1 = 3), while sprinkles_list holds the
    // bursts alone.
    ASSERT_EQ(ctrl().prefab_list.size(), 3u);
    ASSERT_EQ(ctrl().sprinkles_list.size(), 2u);
    // The sizes of the two lists go from 3 and 2 to 2 and 2 when the piece is taken, then to 1 and
    // 1 with a burst, then to 0 and 0. The fourth call finds both empty.
    ctrl().Destbine();
    c.g.frame();
    EXPECT_EQ(ctrl().prefab_list.size(), 2u);
    EXPECT_EQ(ctrl().sprinkles_list.size(), 2u) << "a topping taken back leaves the sprinkles alone";
    ctrl().Destbine();
    c.g.frame();
    EXPECT_EQ(ctrl().prefab_list.size(), 1u);
    EXPECT_EQ(ctrl().sprinkles_list.size(), 1u);
    ctrl().Destbine();
    ctrl().Destbine();  // on an empty list: nothing
    c.g.frame();
    EXPECT_TRUE(ctrl().prefab_list.empty());
    EXPECT_TRUE(ctrl().sprinkles_list.empty());
}

TEST_F(Decoration, NoMoreThanAHundredBurstsStay) {
    // Five more than the limit of 100, so both lists must have shed entries, not just the one for
    // sprinkles.
    sprinkle(105);
    c.g.frame();
    EXPECT_EQ(ctrl().sprinkles_list.size(), cupcake_decoration_controler_script::kMaxSprinkles);
    EXPECT_EQ(ctrl().prefab_list.size(), cupcake_decoration_controler_script::kMaxSprinkles);
    size_t alive = 0;
    // Looks at the objects behind the list, since a list of the right length could still hold dead
    // references. The null test comes first because get() may give null.
    for (const auto& r : ctrl().sprinkles_list) alive += r.get() && !r.get()->destroyed();
    EXPECT_EQ(alive, cupcake_decoration_controler_script::kMaxSprinkles);
}

TEST_F(Decoration, TheFinishedPlatePaysOnce) {
    candy();
    ASSERT_TRUE(c.g.tap("DoneButton"));
    c.g.run_for(2);
    EXPECT_TRUE(c.active("Finished"));
    EXPECT_FALSE(c.active("Tabs"));
    EXPECT_EQ(c.g.world().store().get_int("TotalCoin"), cupcake_plate_MN::kCoins);
    // Finishes a second time by a direct call, so the equal total shows that the plate itself
    // refuses to pay twice.
    c.script<cupcake_plate_MN>("Finish").Done();
    c.g.run_for(2);
    EXPECT_EQ(c.g.world().store().get_int("TotalCoin"), cupcake_plate_MN::kCoins);
    EXPECT_TRUE(c.active("HomeButton")) << "the way home stays";
}

}  // namespace
