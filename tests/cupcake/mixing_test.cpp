// The cupcake batter on its real scene: the controller is one per screen,
// a pourable pours only once parked, and the eggs come one after the other.
#include <gtest/gtest.h>

#include "kitchen/prep/cupcake_eggs.h"
#include "kitchen/prep/cupcake_mixing_controler.h"
#include "kitchen/prep/step_grammar.h"
#include "tests/cupcake/cupcake_game.h"

namespace {

using cupcake_test::CupcakeGame;

TEST(CupcakeMixing, ASecondControllerRemovesItself) {
    CupcakeGame c("2-cupCake_Mixing");
    cupcake_mixing_controler* live = cupcake_mixing_controler::Instance.get();
    ASSERT_NE(live, nullptr);
    // Kept as a Ref because the copy is expected to remove itself; the check below accepts both a
    // null reference and an object marked destroyed.
    gb::Ref<gb::GameObject> copy = c.g.world().instantiate(c.obj("Controller")).ref();
    c.g.frame();
    EXPECT_EQ(cupcake_mixing_controler::Instance.get(), live);
    EXPECT_TRUE(!copy.get() || copy.get()->destroyed());
}

TEST(CupcakeMixing, ATapBeforeTheDropOnlyShowsTheHint) {
    CupcakeGame c("2-cupCake_Mixing");
    // Press and release are separate here so that the hint can be looked at while the pointer is
    // still down.
    ASSERT_TRUE(c.g.press("milk_pack"));
    c.g.frame();
    EXPECT_TRUE(kitchen::picture_shown(c.obj("hand")));
    c.g.release();
    c.g.run_for(3);
    EXPECT_EQ(c.obj("milk_in_bowl").scale().x, 0) << "nothing was poured";
}

TEST(CupcakeMixing, TheSecondEggIsOfferedTwoSecondsAfterTheFirstCracks) {
    CupcakeGame c("2-cupCake_Mixing");
    // The eggs come late in the recipe, so the milk and the butter are put through first, with
    // waits that let each step finish.
    ASSERT_TRUE(c.g.drag("milk_pack", "bowl"));
    c.g.frames(2);
    ASSERT_TRUE(c.g.tap("milk_pack"));
    c.g.run_for(3.5);
    ASSERT_TRUE(c.g.drag("butter", "bowl"));
    c.g.run_for(1.4);
    EXPECT_FALSE(kitchen::touchable(c.obj("egg2")));
    ASSERT_TRUE(c.g.drag("egg", "bowl"));
    c.g.run_for(0.7);
    ASSERT_TRUE(c.g.tap("egg"));
    // Brackets the two seconds after the tap: at 1.8 s the second egg is still locked, and at 2.2
    // s it can be touched.
    c.g.run_for(1.8);
    EXPECT_FALSE(kitchen::touchable(c.obj("egg2")));
    c.g.run_for(0.4);
    EXPECT_TRUE(kitchen::touchable(c.obj("egg2")));
    EXPECT_FALSE(kitchen::touchable(c.obj("jar"))) << "the sugar waits for the second egg";
}

}  // namespace
