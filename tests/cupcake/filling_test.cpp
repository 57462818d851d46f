// The paper-cup choice and the spoon filling on their real scenes.
#include <gtest/gtest.h>

#include <string>

#include "kitchen/finish/cupcake_cupFilling_controler.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/spoon_trigger_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/visuals.h"
#include "tests/cupcake/cupcake_game.h"

namespace {

using cupcake_test::CupcakeGame;

// The named object must carry a UiImage, as the component is dereferenced unchecked.
std::string picture(CupcakeGame& c, const char* name) {
    return c.obj(name).get<gb::UiImage>()->picture;
}

TEST(CupChoice, TheFirstChoiceIsCelebratedOnceAndLaterOnesOnlyChangeTheCups) {
    CupcakeGame c("3-cupcake_cupSelection");
    EXPECT_FALSE(c.active("Next_btn"));
    ASSERT_TRUE(c.g.tap("Design2"));
    c.g.frame();
    EXPECT_EQ(cupcake_cup_selection_script::cup_val, 2);
    for (const char* cup : {"Cup1", "Cup2", "Cup3", "Cup4"}) EXPECT_EQ(picture(c, cup), "cup_2");
    EXPECT_TRUE(c.active("Next_btn"));
    // Counts starts of the clip named "2"; the same count after a second choice shows that it was
    // not played again.
    EXPECT_EQ(c.started("2"), 1u);
    ASSERT_TRUE(c.g.tap("Design0"));
    c.g.frame();
    EXPECT_EQ(cupcake_cup_selection_script::cup_val, 0);
    EXPECT_EQ(picture(c, "Cup3"), "cup_0");
    EXPECT_EQ(c.started("2"), 1u) << "the celebration plays for the first choice only";
}

TEST(CupChoice, ADesignWithoutAPictureIsNoChoice) {
    CupcakeGame c("3-cupcake_cupSelection");
    auto& choice = c.script<cupcake_cup_selection_script>("CupChoice");
    // Values on both sides of the designs that have a picture. Since cup_val starts at 0, an
    // unchanged 0 alone proves little; the hidden next button shows that no choice was registered.
    for (int k : {-1, 4, 99}) {
        choice.Cup_selection(k);
        EXPECT_EQ(cupcake_cup_selection_script::cup_val, 0) << k;
        EXPECT_EQ(picture(c, "Cup1"), "cup_0") << k;
        EXPECT_FALSE(c.active("Next_btn")) << k;
    }
}

// Fixture for the filling scene with cup design 1. The usual path is load_spoon, then carry_to,
// then a release by the test, because both helpers leave the pointer down.
class Filling : public ::testing::Test {
protected:
    CupcakeGame c{"4-cupcake_Filling", 1};
    cupcake_cupFilling_controler& filling() { return c.script<cupcake_cupFilling_controler>("Filling"); }
    spoon_trigger_MN& spoon() { return c.script<spoon_trigger_MN>("spoon"); }
    float scale_of(const char* name) { return c.obj(name).scale().x; }
    bool hint_shown() { return kitchen::picture_shown(c.obj("hand")); }

    // Takes the spoon and draws it along the arrows, one frame each, leaving it held.
    void load_spoon() {
        c.g.press_at(c.at("spoon"));
        c.g.frame();
        // Visits the arrows from 0 to 6 in order, as another order does not load the spoon.
        for (int i = 0; i < 7; ++i) {
            const std::string arrow = "arrow" + std::to_string(i);
            c.g.move_to(c.at(arrow.c_str()));
            c.g.frames(2);
        }
    }
    // Moves the pointer without pressing, so the spoon must already be held.
    void carry_to(const char* cup) {
        c.g.move_to(c.at(cup));
        c.g.frames(2);
    }
};

TEST_F(Filling, TheCupsWearTheChosenDesign) {
    EXPECT_EQ(picture(c, "Cup2"), "cup_1");
}

TEST_F(Filling, ArrowsLoadOnlyInOrder) {
    c.g.press_at(c.at("spoon"));
    c.g.frame();
    c.g.move_to(c.at("arrow3"));
    c.g.frames(3);
    EXPECT_EQ(filling().count, 0) << "the fourth arrow first loads nothing";
    // Ends the failed attempt, since load_spoon starts with a press of its own.
    c.g.release();
    c.g.frames(2);
    load_spoon();
    EXPECT_EQ(filling().count, 7);
    // Seven arrows make 0.98, which is 0.14 an arrow; the tolerance allows for float rounding in
    // the sum.
    EXPECT_NEAR(filling().fillval, 0.98f, 1e-4);
    EXPECT_NEAR(scale_of("fillimage"), 0.98f, 1e-4);
}

TEST_F(Filling, TheHintStaysShownWhileTheSpoonIsLoaded) {
    load_spoon();
    c.g.frames(30);
    EXPECT_TRUE(hint_shown()) << "the loaded spoon's hint points at the cups";
    c.g.release();
    c.g.frame();
    EXPECT_FALSE(hint_shown());
}

TEST_F(Filling, LettingGoLosesTheLoad) {
    load_spoon();
    c.g.release();
    c.g.frames(2);
    EXPECT_EQ(filling().count, 0);
    EXPECT_EQ(scale_of("fillimage"), 0);
    c.g.press_at(c.at("spoon"));
    // The spoon is held but has passed no arrow since the release, so it reaches the cup empty.
    carry_to("m1");
    EXPECT_EQ(spoon().cup1_triggr_cheak, 0) << "an empty spoon fills nothing";
    c.g.release();
}

TEST_F(Filling, ThreeSpoonfulsFillACupAndAFullCupLetsTheLoadPass) {
    // A spoonful adds 0.33, so a full cup stands at 0.99 and not at 1.
    const float expected[] = {0.33f, 0.66f, 0.99f};
    for (float fill : expected) {
        load_spoon();
        carry_to("m1");
        EXPECT_NEAR(scale_of("c1"), fill, 1e-4);
        EXPECT_EQ(filling().count, 0) << "a spoonful delivered empties the spoon";
        c.g.release();
        c.g.frames(2);
    }
    EXPECT_EQ(spoon().cup1_triggr_cheak, 3);
    // A fourth load for the same cup: fill and count must both stay as they are, so the full cup
    // neither overflows nor empties the spoon.
    load_spoon();
    carry_to("m1");
    EXPECT_NEAR(scale_of("c1"), 0.99f, 1e-4) << "a full cup takes no more";
    EXPECT_EQ(filling().count, 7) << "the spoon keeps its load over a full cup";
    // Carries the same load on without another draw along the arrows, which shows that it was
    // really kept.
    carry_to("m2");
    EXPECT_NEAR(scale_of("c2"), 0.33f, 1e-4);
    c.g.release();
    c.g.frames(2);
    EXPECT_FALSE(c.active("Next_btn"));
}

TEST_F(Filling, NextShowsOnceEveryCupHasHadThreeSpoonfuls) {
    for (const char* cup : {"m1", "m2", "m3", "m4"}) {
        for (int i = 0; i < 3; ++i) {
            // Checked before each of the 4 x 3 = 12 spoonfuls, so the last check comes with eleven
            // delivered and one missing.
            EXPECT_FALSE(c.active("Next_btn"));
            load_spoon();
            carry_to(cup);
            c.g.release();
            c.g.frames(2);
        }
    }
    // Gives the scripts one more frame to show the button after the last spoonful.
    c.g.frame();
    EXPECT_TRUE(c.active("Next_btn"));
    EXPECT_TRUE(spoon().all_full());
}

}  // namespace
