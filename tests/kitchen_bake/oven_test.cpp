// The cake oven on its real scene: the order of play, the switch's states,
// the bake's length, the pictures by flavour and the door by drag.
#include <gtest/gtest.h>

#include "kitchen/finish/Fries_Making_Drag.h"
#include "kitchen/finish/OvenBtn_MN.h"
#include "kitchen/finish/close_door_MN.h"
#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/oven_MN.h"
#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_bake/bake_game.h"

namespace {

using bake_test::BakeGame;

// Reads the button's own interactable flag, not its picture, so a switch that looks off but still
// takes presses counts as on.
bool switch_on(BakeGame& b) {
    return b.obj("OvenSwitch").get<gb::Button>()->interactable;
}

// Door open, tin in, door shut: the oven is ready to switch on.
void load_the_oven(BakeGame& b) {
    // The closed door takes taps only after about a second, once the tin has slid in; the extra
    // tenth keeps the first tap from coming too early.
    b.g.run_for(1.1);
    // The doors are named for the state they show: "close" is the shut door, which a tap opens,
    // and "open" is the open one, which a tap shuts. A failed ASSERT here leaves only this helper,
    // so the calling test carries on.
    ASSERT_TRUE(b.g.tap("close"));
    ASSERT_TRUE(b.g.drag("Tin", "CupPositon"));
    ASSERT_TRUE(b.g.tap("open"));
}

TEST(Oven, TheTinSlidesInAndTheDoorArmsAfterASecond) {
    BakeGame b("cake_baking", mainMenuScript::kOrderMode);
    gb::GameObject& close = b.obj("close");
    EXPECT_FALSE(kitchen::touchable(close));
    EXPECT_FALSE(kitchen::picture_shown(b.obj("hand1")));
    // Just past the one-second mark, so the slide has ended and the door has armed, while the
    // checks above ran before any time had passed.
    b.g.run_for(1.05);
    EXPECT_FLOAT_EQ(b.obj("Tin").position().x, 400);
    EXPECT_FLOAT_EQ(b.obj("Tin").position().y, -120);
    EXPECT_TRUE(kitchen::touchable(close));
    EXPECT_TRUE(kitchen::picture_shown(b.obj("hand1")));
    // A tap on the closed door before the tin has gone in opens it for the tin only.
    EXPECT_FALSE(kitchen::touchable(b.obj("Tin")));
    b.g.tap("close");
    EXPECT_TRUE(b.active("open"));
    EXPECT_FALSE(b.active("close"));
    EXPECT_TRUE(kitchen::touchable(b.obj("Tin")));
    EXPECT_TRUE(kitchen::picture_shown(b.obj("hand3")));
    EXPECT_FALSE(kitchen::picture_shown(b.obj("hand1")));
    EXPECT_FALSE(kitchen::touchable(b.obj("open"))) << "the open door closes only over the tin";
    EXPECT_EQ(b.g.mixer().count(gb::RecordingMixer::Kind::Start, "oven_door_open"), 1u);
}

TEST(Oven, TheTinSnapsIntoItsPlaceOnceAndLosesItsDrag) {
    BakeGame b("cake_baking", mainMenuScript::kOrderMode);
    b.g.run_for(1.1);
    b.g.tap("close");
    // The reference is taken before the drag and still serves after it, because the tin is moved
    // under CupPositon and not replaced by a new object.
    gb::GameObject& tin = b.obj("Tin");
    ASSERT_TRUE(b.g.drag("Tin", "CupPositon"));
    EXPECT_EQ(tin.parent(), b.g.find("CupPositon"));
    // The drag script is taken off altogether, not just disabled; the end of the bake is told
    // apart later by its being there again.
    EXPECT_EQ(tin.get<Drag_MN>(), nullptr);
    EXPECT_FALSE(kitchen::touchable(tin));
    EXPECT_FLOAT_EQ(tin.scale().x, 0.8f);
    EXPECT_TRUE(kitchen::touchable(b.obj("open")));
    EXPECT_TRUE(kitchen::picture_shown(b.obj("hand2")));
    EXPECT_EQ(b.g.mixer().count(gb::RecordingMixer::Kind::Start, "tin_clink"), 1u);
    EXPECT_EQ(b.g.mixer().count(gb::RecordingMixer::Kind::Start, "move1"), 1u)
        << "picking the tin up answers";
    // The tin alone does not arm the switch: it stays dead until the door is shut over it, which
    // the next tap does.
    EXPECT_FALSE(switch_on(b));
    b.g.tap("open");
    EXPECT_TRUE(b.active("close"));
    EXPECT_FALSE(b.active("open"));
    EXPECT_TRUE(switch_on(b));
    EXPECT_TRUE(kitchen::picture_shown(b.obj("hand4")));
}

TEST(Oven, TheSwitchBakesFor200FramesAndOnlyTheFullBarCountsTheClick) {
    // The last argument is the flavour, so 3 here leads to the picture "baked_3" once the bar is
    // full.
    BakeGame b("cake_baking", mainMenuScript::kOrderMode, 3);
    load_the_oven(b);
    auto& sw = b.script<OvenBtn_MN>("OvenSwitch");
    ASSERT_TRUE(b.g.tap("OvenSwitch"));
    EXPECT_EQ(sw.btn_click_count, 0) << "the first press leaves the count alone";
    EXPECT_TRUE(sw.loading_bar_isActive);
    EXPECT_FALSE(switch_on(b)) << "no second press while baking";
    EXPECT_EQ(b.picture("OvenSwitch"), "oven_switch_on");
    EXPECT_TRUE(b.active("RedGlow"));
    EXPECT_TRUE(b.g.mixer().count(gb::RecordingMixer::Kind::Start, "oven_tick") >= 1u);

    // The bar was shown on the press frame; it fills in 200 frames.
    int frames = 1;
    // The count starts at 1 for the press frame, so 199 more frames bring it to 200. The limit of
    // 400 ends the loop if the click is never counted, which then fails the check below instead of
    // hanging.
    while (sw.btn_click_count == 0 && frames < 400) {
        b.g.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 200);
    EXPECT_EQ(b.picture("CupCake"), "baked_3");
    EXPECT_FLOAT_EQ(b.obj("CupCake").scale().y, 1.1f);
    EXPECT_FLOAT_EQ(b.obj("CupCake").position().y, 53);
    EXPECT_FALSE(b.active("RedGlow"));
    EXPECT_FALSE(b.active("TimerBar"));
    EXPECT_TRUE(switch_on(b));
    EXPECT_EQ(b.g.mixer().count(gb::RecordingMixer::Kind::Start, "bell"), 1u);

    // Second press: the oven stops for good, the door opens, the cake comes out.
    EXPECT_FALSE(b.active("NextButton"));
    b.g.tap("OvenSwitch");
    EXPECT_FALSE(switch_on(b));
    EXPECT_EQ(b.picture("OvenSwitch"), "oven_switch_off");
    EXPECT_TRUE(b.active("open"));
    EXPECT_FALSE(b.active("close"));
    EXPECT_TRUE(b.active("NextButton"));
    EXPECT_NE(b.obj("Tin").get<Drag_MN>(), nullptr);
    EXPECT_TRUE(kitchen::touchable(b.obj("Tin")));
    // The tap's result is left unchecked, since the switch is no longer interactable; what matters
    // is that the click count stays at 1 and the door stays open.
    b.g.tap("OvenSwitch");
    EXPECT_EQ(sw.btn_click_count, 1);
    EXPECT_TRUE(b.active("open")) << "a press on the switched-off switch does nothing";
    EXPECT_EQ(b.g.world().script_errors(), 0);

    // Next() is called directly, without the button. The loading picture shows at once, but the
    // scene changes only in the frame that follows, hence the order of these checks.
    b.script<oven_MN>("OvenController").Next();
    EXPECT_TRUE(b.active("Loading"));
    b.g.frame();
    EXPECT_EQ(b.g.world().scenes().current(), "creaming_cake");
}

TEST(Oven, TheBakedCakePutBackInTheOvenDoesNotReArmTheDoor) {
    BakeGame b("cake_baking", mainMenuScript::kOrderMode);
    load_the_oven(b);
    b.g.tap("OvenSwitch");
    // The press frame already counts as the first, so 199 would do; 200 makes sure the bake is
    // over and the next tap is the second press, not one ignored while baking.
    b.g.frames(200);
    b.g.tap("OvenSwitch");
    // The tin is pulled aside first, so that the next drag really brings it back into its place
    // from outside.
    b.g.drag_by("Tin", 3, 0);
    b.g.drag("Tin", "CupPositon");
    EXPECT_FALSE(kitchen::touchable(b.obj("open")));
    EXPECT_FALSE(switch_on(b));
    // The first time in, the snap removed this script; finding it still here shows that the snap
    // did not run again.
    EXPECT_NE(b.obj("Tin").get<Drag_MN>(), nullptr);
}

TEST(Oven, PicturesFollowTheChosenFlavourInEveryMode) {
    for (int mode : {mainMenuScript::kOrderMode, mainMenuScript::kFreeMode, mainMenuScript::kMenuMode}) {
        for (int flavour = 0; flavour < 4; ++flavour) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " flavour " << flavour);
            // Each pair gets a fresh game, and the cake is still raw at this point, so flavour 2
            // must show "batter_2" and not a baked picture.
            BakeGame b("cake_baking", mode, flavour, /*level*/ 12);
            EXPECT_EQ(b.picture("CupCake"), "batter_" + std::to_string(flavour));
        }
    }
}

TEST(Oven, TheScoreBarShowsInMenuModeOnly) {
    for (int mode : {mainMenuScript::kOrderMode, mainMenuScript::kFreeMode, mainMenuScript::kMenuMode}) {
        SCOPED_TRACE(mode);
        BakeGame b("cake_baking", mode);
        ASSERT_EQ(b.active("ScoreBar"), mode == mainMenuScript::kMenuMode);
        // The other modes have no active bar, so there is no fill or star to read.
        if (mode != mainMenuScript::kMenuMode) continue;
        // The score is set before the scene is loaded again, so the bar and the star must take it
        // up as the scene starts: 0.7 points fill 0.7 of the bar.
        Menu_order_selection::Menu_order_points = 0.7f;
        b.g.world().scenes().load_now("cake_baking");
        b.g.frame();
        EXPECT_FLOAT_EQ(b.obj("Canvas/ScoreBar/Fill").get<gb::UiImage>()->fill_amount, 0.7f);
        EXPECT_FLOAT_EQ(b.obj("Star").position().y, -60);
    }
}

// The drag variant alone: the tap script taken off both doors.
void doors_by_drag_only(BakeGame& b) {
    for (const char* door : {"close", "open"}) {
        gb::GameObject* d = b.g.find(door);
        // find() passes over the door that is hidden at the time, so that one is looked up among
        // the children of Canvas, where inactive objects are reached too.
        if (!d) d = b.g.find("Canvas")->find_child(door);
        ASSERT_NE(d, nullptr) << door;
        if (auto* tap = d->get<close_door_MN>()) d->remove_component(*tap);
    }
    b.g.frame();
}

TEST(Oven, TheDoorByDragActsOncePerCake) {
    BakeGame b("cake_baking", mainMenuScript::kOrderMode);
    doors_by_drag_only(b);
    b.g.run_for(1.1);
    ASSERT_TRUE(b.g.drag_by("close", 0.5f, 0));
    // door1_count goes up when a drag opens the door and door2_count when one shuts it; each
    // stands at 1 after one cake.
    EXPECT_EQ(Fries_Making_Drag::door1_count, 1);
    EXPECT_TRUE(b.active("open"));
    EXPECT_TRUE(kitchen::touchable(b.obj("Tin")));
    ASSERT_TRUE(b.g.drag("Tin", "CupPositon"));
    ASSERT_TRUE(b.g.drag_by("open", 0.5f, 0));
    EXPECT_EQ(Fries_Making_Drag::door2_count, 1);
    EXPECT_TRUE(b.active("close"));
    EXPECT_TRUE(switch_on(b));

    // The next cake in the same run, with the counters still at 1 (a level
    // started past the cake choice): the drag alone does nothing more, and the
    // tap script on the same door still opens it, so the oven never sticks.
    BakeGame again("cake_baking", mainMenuScript::kOrderMode);
    doors_by_drag_only(again);
    // The counter is class-wide, so it is set after the new game is made and before the drag that
    // reads it.
    Fries_Making_Drag::door1_count = 1;
    again.g.run_for(1.1);
    again.g.drag_by("close", 0.5f, 0);
    EXPECT_TRUE(again.active("close"));
    EXPECT_FALSE(again.active("open"));

    // This game keeps close_door_MN on its doors, so the press that begins the drag can open the
    // door although the counter blocks the drag script.
    BakeGame both("cake_baking", mainMenuScript::kOrderMode);
    Fries_Making_Drag::door1_count = 1;
    both.g.run_for(1.1);
    both.g.drag_by("close", 0.5f, 0);
    EXPECT_TRUE(both.active("open"));
}

}  // namespace
