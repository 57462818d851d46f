// The cupcake cream: piping counts frames, completes on the 150th, and stops
// stamping there however long the child goes on.
#include <gtest/gtest.h>

#include "kitchen/finish/cupcake_MaskDetect_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "platform/engine/mask.h"
#include "platform/engine/visuals.h"
#include "tests/cupcake/cupcake_game.h"

namespace {

using cupcake_test::CupcakeGame;

// The stamps are the children of "Stamps", counted apart from the detector's own counter so that
// the tests can compare the two.
size_t stamps(CupcakeGame& c) {
    return c.obj("Stamps").children().size();
}

// Leaves the pointer down over the cupcake. The tube must already be active, so a cream has to be
// chosen first, or the lookup throws.
void hold_tube_over_cupcake(CupcakeGame& c) {
    c.g.press_at(c.at("Tube"));
    c.g.move_to(c.at("CupcakeArea"));
}

TEST(CupcakeCream, TheChosenCupAndCreamShow) {
    CupcakeGame c("6-cupcake_creaming", 2);
    EXPECT_EQ(c.obj("CupBack").get<gb::Sprite>()->picture, "cup_2");
    EXPECT_FALSE(c.active("Tube")) << "no tube before a cream is chosen";
    ASSERT_TRUE(c.g.tap("Cream3"));
    c.g.frame();
    // The tap's choice ends up in the class-wide value, which started at 0 here because no cream
    // was passed to the constructor.
    EXPECT_EQ(cup_cake_selection_MN::cupCake_value, 3);
    EXPECT_TRUE(c.active("Tube"));
    EXPECT_EQ(c.obj("Cream").get<gb::Sprite>()->picture, "cc_cream_3");
}

TEST(CupcakeCream, HoverWithoutTheTubeStampsNothing) {
    CupcakeGame c("6-cupcake_creaming");
    ASSERT_TRUE(c.g.tap("Cream0"));
    c.g.frame();
    // Moves without a press, so the pointer is over the area but nothing is held.
    c.g.move_to(c.at("CupcakeArea"));
    c.g.frames(10);
    EXPECT_EQ(c.script<cupcake_MaskDetect_MN>("CupcakeArea").gerated_count, 0);
    EXPECT_EQ(stamps(c), 0u);
}

TEST(CupcakeCream, CompletesOnThe150thFrameAndStampsNoMore) {
    CupcakeGame c("6-cupcake_creaming");
    ASSERT_TRUE(c.g.tap("Cream1"));
    c.g.frame();
    hold_tube_over_cupcake(c);
    auto& detector = c.script<cupcake_MaskDetect_MN>("CupcakeArea");
    // The move onto the cupcake has already stamped, so the frames still needed are worked out
    // from the counter and not fixed.
    ASSERT_GE(detector.gerated_count, 1);
    EXPECT_FALSE(c.active("Grid")) << "the colour stays once piping has begun";
    // Stops one short of completion: with a limit of 150 and a counter at 1, 148 frames bring it
    // to 149.
    c.g.frames(cupcake_MaskDetect_MN::kStampsToCover - 1 - detector.gerated_count);
    EXPECT_EQ(detector.gerated_count, cupcake_MaskDetect_MN::kStampsToCover - 1);
    EXPECT_FALSE(c.active("NextButton"));
    c.g.frame();
    EXPECT_EQ(detector.gerated_count, cupcake_MaskDetect_MN::kStampsToCover);
    EXPECT_TRUE(c.active("NextButton"));
    EXPECT_FALSE(c.active("Tube"));
    EXPECT_TRUE(gb::is_always_visible(*c.obj("Cream").get<gb::Sprite>()));
    const size_t made = stamps(c);
    EXPECT_EQ(made, static_cast<size_t>(cupcake_MaskDetect_MN::kStampsToCover));
    // Taken at completion, so that the later comparison shows whether rubbing on plays the cheer
    // again.
    const size_t cheers = c.started("great_job");
    // Rubbing on: the counter and the stamps stay bounded, the cheer is not repeated.
    c.g.frames(200);
    EXPECT_EQ(detector.gerated_count, cupcake_MaskDetect_MN::kStampsToCover);
    EXPECT_EQ(stamps(c), made);
    EXPECT_EQ(c.started("great_job"), cheers);
    EXPECT_EQ(cheers, 1u);
}

TEST(CupcakeCream, LettingGoStopsAndPressingAgainResumes) {
    CupcakeGame c("6-cupcake_creaming");
    ASSERT_TRUE(c.g.tap("Cream0"));
    c.g.frame();
    hold_tube_over_cupcake(c);
    c.g.frames(20);
    auto& detector = c.script<cupcake_MaskDetect_MN>("CupcakeArea");
    c.g.release();
    // Lets the scripts run a frame with the pointer up before the counter is read, so a last stamp
    // cannot blur the comparison.
    c.g.frame();
    const int before = detector.gerated_count;
    c.g.frames(20);
    EXPECT_EQ(detector.gerated_count, before);
    EXPECT_FALSE(cupcake_MaskDetect_MN::check_is_knif);
    // No cream is chosen again: the earlier choice and the stamps made so far must survive the
    // release.
    hold_tube_over_cupcake(c);
    c.g.frames(5);
    EXPECT_GT(detector.gerated_count, before);
}

}  // namespace
