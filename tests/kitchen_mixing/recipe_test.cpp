// The recipe on the real scene: each prop's state on the way (touchable,
// pulsing, moved out of view), both ways of pouring, and the edge cases.
#include <gtest/gtest.h>

#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/ingirident_animation_MN.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "tests/kitchen_mixing/mixing_game.h"

namespace {

using mixing_test::MixingGame;

// Throws on a missing controller because a function returning a reference cannot use ASSERT.
cake_Controler_MN& controller() {
    cake_Controler_MN* c = cake_Controler_MN::Instance.get();
    if (!c) throw std::runtime_error("no live controller");
    return *c;
}

// Counts over the whole game so far, so an expected 1 also proves that an earlier step did not
// start the sound.
int starts_of(gb::Game& g, std::string_view source) {
    int n = 0;
    for (const auto& r : g.mixer().records())
        if (r.kind == gb::RecordingMixer::Kind::Start && r.source == source) ++n;
    return n;
}

// Plays the whole recipe in order mode with flavour 1. After each step up to the fruit, the used
// prop must be out of view and the next one touchable and pulsing, so a broken hand-over shows at
// the step that caused it.
TEST(MixingRecipe, EachPropIsOfferedInTurnAndLeavesWhenDone) {
    MixingGame m({1, 0, 1});
    m.wait_for_intro();
    EXPECT_TRUE(m.touchable("milk_pack"));
    EXPECT_TRUE(m.pulsing("milk_pack"));
    for (const char* waiting : {"butter", "egg", "jar", "flour_spone", "furite"}) {
        SCOPED_TRACE(waiting);
        EXPECT_FALSE(m.touchable(waiting));
        EXPECT_FALSE(m.pulsing(waiting));
    }

    m.pour_milk_by_tap();
    EXPECT_TRUE(m.out_of_view("milk_pack"));
    EXPECT_TRUE(m.touchable("butter"));
    EXPECT_TRUE(m.pulsing("butter"));
    EXPECT_FALSE(controller().touch_cheak) << "cleared at the end of the milk pour";

    m.add_butter();
    EXPECT_FLOAT_EQ(m.obj("milk_in_bowl").scale().x, 1);
    EXPECT_TRUE(m.out_of_view("butter"));
    EXPECT_TRUE(m.picture_shown("butter_in_bowl"));
    EXPECT_TRUE(m.touchable("egg"));
    EXPECT_TRUE(m.pulsing("egg"));

    m.add_egg();
    EXPECT_TRUE(m.out_of_view("eggs_holder"));
    EXPECT_EQ(m.obj("egg").parent(), &m.obj("bowl"));
    // The egg takes the bowl's body when it lands, so this checks that the bowl has one again once
    // the egg is done. The later drops need it to meet the bowl.
    EXPECT_TRUE(kitchen::has_body(m.obj("bowl")));
    EXPECT_TRUE(m.touchable("jar"));
    EXPECT_TRUE(m.pulsing("jar"));

    m.pour_sugar_by_tap();
    EXPECT_TRUE(m.out_of_view("jar"));
    EXPECT_TRUE(controller().touch_cheak) << "the sugar pour leaves touch_cheak set";
    EXPECT_FALSE(controller().cheak);
    EXPECT_TRUE(m.touchable("flour_spone"));
    EXPECT_TRUE(m.pulsing("flour_spone"));

    m.add_flour();
    EXPECT_TRUE(m.out_of_view("flour"));
    EXPECT_TRUE(m.picture_shown("flour_in_bowl"));
    EXPECT_TRUE(m.touchable("furite"));
    EXPECT_TRUE(m.pulsing("furite"));

    m.add_fruit();
    EXPECT_TRUE(m.out_of_view("fruitPlate"));
    EXPECT_TRUE(m.picture_shown("fruite_in_bowl"));
    EXPECT_TRUE(ingirident_animation_MN::hand_cheak);
    EXPECT_TRUE(m.picture_shown("hand2"));

    m.mix();
    // A prop that is done no longer pulses as if it could be used.
    for (const char* done : {"milk_pack", "butter", "egg", "jar", "flour_spone", "furite"}) {
        SCOPED_TRACE(done);
        // find returns active objects only, so a prop that has been switched off is skipped; it
        // has nothing to pulse.
        if (gb::GameObject* prop = m.g.find(done)) {
            EXPECT_FALSE(m.g.world().system<gb::TweenSystem>()->is_tweening(*prop));
        }
    }
    EXPECT_EQ(m.obj("bowl").parent(), &m.obj("bowl_holder"));
    EXPECT_EQ(m.g.find("layer"), nullptr);
    // Flavour 1 maps to the "green" batter state.
    EXPECT_EQ(m.obj("bowl").get<gb::Animation>()->current_state(), "green");
    EXPECT_NE(m.g.find("Next_btn"), nullptr);
    EXPECT_EQ(starts_of(m.g, "LevelCompleteSound"), 1);
    EXPECT_EQ(m.g.world().script_errors(), 0) << m.g.world().last_script_error();
}

TEST(MixingRecipe, APourableTappedBeforeItsDropOnlyShowsTheHint) {
    MixingGame m({2, 3, 0});
    m.wait_for_intro();
    // Press and release are separate here because the hint is visible only while the finger is
    // down.
    m.g.press("milk_pack");
    m.g.frame();
    EXPECT_TRUE(m.picture_shown("hand"));
    m.g.release();
    m.g.frame();
    EXPECT_FALSE(m.picture_shown("hand"));
    m.g.run_for(1.0);
    EXPECT_FLOAT_EQ(m.obj("milk_pack").rotation(), 0);
    EXPECT_EQ(starts_of(m.g, "milk_sound"), 0);

    // Dropped, never tilted: the first tap pours.
    m.g.drag("milk_pack", "bowl");
    m.g.frames(2);
    EXPECT_TRUE(m.picture_shown("rotation_icon"));
    m.g.tap("milk_pack");
    m.g.tap("milk_pack");  // a second tap during the pour pours nothing more
    m.g.run_for(2.5);
    EXPECT_EQ(starts_of(m.g, "milk_sound"), 1);
    // The butter's arrival sound must also start once; a second start would mean that the repeated
    // tap had taken the milk step twice.
    EXPECT_EQ(starts_of(m.g, "butter_holder"), 1);
    EXPECT_TRUE(m.out_of_view("milk_pack"));
    EXPECT_FALSE(m.picture_shown("rotation_icon"));
}

// The pour phase of another prop does not let a jar pour before it is parked.
TEST(MixingRecipe, AJarNotYetDroppedDoesNotPourDuringAnotherPropsPourPhase) {
    MixingGame m({2, 3, 0});
    m.wait_for_intro();
    // Sets up by hand what a pour phase can leave: the jar is touchable and touch_cheak is on, but
    // the jar has not been dropped. The flag alone must not be enough to pour.
    kitchen::make_available(m.obj("jar"));
    controller().touch_cheak = true;
    m.g.tap("jar");
    // Slightly longer than the 2.4 seconds a sugar pour is given elsewhere, so a wrongly started
    // pour would have moved the jar out of view by now.
    m.g.run_for(2.5);
    EXPECT_EQ(starts_of(m.g, "addsugr"), 0);
    EXPECT_FLOAT_EQ(m.obj("jar").rotation(), 0);
    EXPECT_FALSE(m.out_of_view("jar"));
}

// The other way of pouring: the parked pack reacts to the device's tilt with no tap at all.
TEST(MixingRecipe, TippingTheDevicePoursTheMilk) {
    MixingGame m({2, 3, 0});
    m.wait_for_intro();
    m.g.drag("milk_pack", "bowl");
    m.g.frames(2);
    m.g.tilt({-0.1f, 0, -1});  // hardly tipped: nothing
    m.g.run_for(0.5);
    EXPECT_EQ(starts_of(m.g, "milk_sound"), 0);
    // Sideways -0.6 with -0.8 downwards keeps the vector at length 1 (0.36 + 0.64), like gravity
    // on a tipped device.
    m.g.tilt({-0.6f, 0, -0.8f});
    m.g.run_for(0.5);
    // The device is level again before the pour ends, so the tilt only has to start it and need
    // not be held.
    m.g.tilt({0, 0, -1});
    m.g.run_for(2.2);
    EXPECT_EQ(starts_of(m.g, "milk_sound"), 1);
    EXPECT_TRUE(m.out_of_view("milk_pack"));
    EXPECT_TRUE(m.touchable("butter"));
}

TEST(MixingRecipe, AnEggPressedBeforeItHasLandedOnlyShowsTheHint) {
    MixingGame m({1, 0, 0});
    m.wait_for_intro();
    m.pour_milk_by_tap();
    m.add_butter();
    m.g.drag("egg", "bowl");
    // No time passes between the drop and this press, so the egg is still on its way into the
    // bowl.
    m.g.press("egg");
    m.g.frame();
    EXPECT_TRUE(m.picture_shown("hand"));
    m.g.release();
    m.g.run_for(0.7);
    EXPECT_EQ(starts_of(m.g, "eggsound"), 0);
    EXPECT_FALSE(m.touchable("jar"));
    // The missing body proves the landing, so the tap that follows is the first one able to crack
    // the shell.
    EXPECT_FALSE(kitchen::has_body(m.obj("bowl"))) << "the landed egg took the bowl's body";

    m.g.tap("egg");
    m.g.tap("egg");  // the shell cracks once
    m.g.run_for(2.2);
    EXPECT_EQ(starts_of(m.g, "eggsound"), 1);
    EXPECT_EQ(m.obj("egg").get<gb::Animation>()->current_state(), "moving");
    EXPECT_TRUE(m.touchable("jar"));
}

TEST(MixingRecipe, BatterStateByFlavour) {
    struct Case {
        int flavour;
        const char* state;
    };
    // Flavours 0 to 4 have a state, and 1 and 4 share "green". The values just outside, 5 and -1,
    // must give null and not read past the table.
    const Case cases[] = {{0, "bowlAnimation"}, {1, "green"}, {2, "blue"}, {3, "orange"}, {4, "green"}, {5, nullptr},
                          {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flavour);
        const char* got = ingirident_animation_MN::batter_state(c.flavour);
        if (c.state)
            EXPECT_STREQ(got, c.state);
        else
            EXPECT_EQ(got, nullptr);
    }
    // On the screen: flavour 4 plays "green".
    MixingGame m({1, 0, 4});
    m.up_to_fruit();
    m.add_fruit();
    m.mix();
    EXPECT_EQ(m.obj("bowl").get<gb::Animation>()->current_state(), "green");
}

// The fruit keeps its drag script after landing, so a new overlap with the bowl reaches that
// script again. Taking the step twice would move the mixer and start AddFruitSound a second time.
TEST(MixingRecipe, TheFruitsStepIsTakenOnceThoughItKeepsItsDragScript) {
    MixingGame m({1, 0, 0});
    m.up_to_fruit();
    m.add_fruit();
    // Read after the fruit step has finished, when the mixer has come to rest, so that any later
    // difference comes from a repeated step.
    const gb::Vec3 mixer = m.obj("belander").position();
    // The bowl gains a fresh body: the fruit inside it overlaps it anew.
    kitchen::remove_body(m.obj("bowl"));
    // A frame in between keeps the removal and the new body apart, so the overlap counts as a new
    // one.
    m.g.frame();
    kitchen::add_kinematic_body(m.obj("bowl"));
    m.g.run_for(2.5);
    EXPECT_EQ(m.obj("belander").position().x, mixer.x);
    EXPECT_EQ(starts_of(m.g, "AddFruitSound"), 1);
    EXPECT_EQ(m.g.world().script_errors(), 0) << m.g.world().last_script_error();
}

TEST(MixingRecipe, NextAsksForTheOvenAndNeverLeavesTheLoadingPanelUp) {
    MixingGame m({1, 0, 0});
    m.up_to_fruit();
    m.add_fruit();
    m.mix();
    ASSERT_TRUE(m.g.tap("Next_btn"));
    m.g.frame();
    // This holds the scene that was asked for, whether or not it could be loaded.
    EXPECT_EQ(m.g.world().scenes().last_requested(), "cake_baking");
    // Both outcomes are accepted. If the oven scene loaded, this screen is gone and there is
    // nothing more to check; if not, the child must be left with a usable screen and the home
    // button.
    if (m.g.world().scenes().current() == "cake_mixing") {
        EXPECT_EQ(m.g.find("Loading"), nullptr) << "no covering panel when the oven is not there";
        EXPECT_NE(m.g.find("HomeButton"), nullptr);
    }
}

}  // namespace
