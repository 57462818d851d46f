// The cake's cream step on its real scene: stamping while the knife is held,
// the 100th stamped frame, the menu-mode cream choice and its penalty, and
// the step after the cream by mode, level and dish.
#include <gtest/gtest.h>

#include "kitchen/finish/MaskDetect_MN.h"
#include "kitchen/finish/creaming_cake_MN.h"
#include "kitchen/finish/knife_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/mask.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_bake/bake_game.h"

namespace {

using bake_test::BakeGame;

// This script on the cake keeps the count of stamped frames and a reference to the latest stamp.
MaskDetect_MN& detector(BakeGame& b) {
    return b.script<MaskDetect_MN>("CakeArea");
}

gb::Sprite& cream(BakeGame& b) {
    return *b.obj("CreamedCake").get<gb::Sprite>();
}

// A stamp is a child of this object, so the number of children should follow the detector's count.
size_t stamps(BakeGame& b) {
    return b.obj("Stamps").children().size();
}

size_t played(BakeGame& b, const char* clip) {
    return b.g.mixer().count(gb::RecordingMixer::Kind::Start, clip);
}

// The pointer down on the knife, then over the cake, where it stays.
gb::Vec2 hold_knife_over_cake(BakeGame& b) {
    // The pointer is left down, and the caller lifts it at the returned screen point. The first
    // stamp has already been made when this returns, so frame counts in the tests start from one.
    b.g.press_at(b.g.screen_point(b.obj("Knife")));
    gb::Vec2 over = b.g.world().camera().world_to_screen(b.obj("CakeArea").world_position());
    b.g.move_to(over);
    return over;
}

TEST(Cream, HoldingTheKnifeStillCompletesOnThe100thStampedFrame) {
    BakeGame b("creaming_cake", mainMenuScript::kOrderMode, 1);
    b.g.run_for(1.6);  // the bowl is in
    hold_knife_over_cake(b);
    EXPECT_TRUE(MaskDetect_MN::check_is_knif);
    int stamped = detector(b).gerated_count;
    EXPECT_EQ(stamped, 1) << "the frame the knife arrives over the cake";
    EXPECT_FALSE(kitchen::picture_shown(b.obj("CakeHand"))) << "the hint goes at the first stamp";
    // From the 1 stamp already there, 98 - 1 + 1 = 98 more frames lead to 99, one short of the
    // end. Stopping here shows that nothing is finished early.
    b.g.frames(98 - stamped + 1);
    EXPECT_EQ(detector(b).gerated_count, 99);
    EXPECT_FALSE(gb::is_always_visible(cream(b)));
    EXPECT_FALSE(b.active("NextButton"));
    EXPECT_EQ(stamps(b), 99u);
    b.g.frame();
    EXPECT_EQ(detector(b).gerated_count, 100);
    EXPECT_TRUE(gb::is_always_visible(cream(b)));
    EXPECT_TRUE(b.active("NextButton"));
    EXPECT_FALSE(b.active("Bowl"));
    EXPECT_FALSE(kitchen::touchable(b.obj("CakeArea")));
    EXPECT_FALSE(MaskDetect_MN::check_is_knif) << "the knife put away lets go";
    // The pointer is still down over the cake, so these frames would add stamps if the step had
    // not ended.
    b.g.frames(10);
    EXPECT_EQ(detector(b).gerated_count, 100) << "no hovering after the cream is done";
    EXPECT_EQ(stamps(b), 100u);
    EXPECT_EQ(played(b, "great_job"), 1u);
    EXPECT_EQ(played(b, "cream_done"), 1u);
    EXPECT_EQ(b.g.world().script_errors(), 0);
}

TEST(Cream, EachStampLiesUnderTheFingerAndShowsTheCreamThere) {
    BakeGame b("creaming_cake", mainMenuScript::kOrderMode);
    b.g.run_for(1.6);
    gb::Vec3 centre = b.obj("CakeArea").world_position();
    // Far enough from the centre that one stamp must not uncover the cream there.
    gb::Vec3 aside = centre + gb::Vec3{1.2f, 0.4f, 0};
    EXPECT_FALSE(gb::visible_at(cream(b), centre));
    hold_knife_over_cake(b);
    // One stamp has been made so far, so this reference is that stamp.
    gb::GameObject* stamp = detector(b).mask.get();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->parent(), b.g.find("Stamps"));
    EXPECT_FLOAT_EQ(stamp->scale().x, 42);
    EXPECT_NEAR(stamp->world_position().x, centre.x, 0.02);
    EXPECT_NEAR(stamp->world_position().y, centre.y, 0.02);
    // The stamp follows the finger in x and y, while its depth is fixed.
    EXPECT_FLOAT_EQ(stamp->world_position().z, -2);
    EXPECT_TRUE(gb::visible_at(cream(b), centre));
    EXPECT_FALSE(gb::visible_at(cream(b), aside));
    EXPECT_EQ(played(b, "cream_spread"), 1u) << "one soft spreading sound, not one a frame";
    EXPECT_EQ(played(b, "move1"), 1u) << "picking the knife up answers";
}

TEST(Cream, ReleasingTheKnifeStopsTheCountAndPressingAgainResumesIt) {
    BakeGame b("creaming_cake", mainMenuScript::kOrderMode);
    b.g.run_for(1.6);
    gb::Vec2 over = hold_knife_over_cake(b);
    b.g.frames(9);
    b.g.release_at(over);
    // Read after the release, so it does not matter whether the release itself stamped once more.
    const int at_release = detector(b).gerated_count;
    EXPECT_FALSE(MaskDetect_MN::check_is_knif);
    // Hovering over the cake without the knife does nothing.
    b.g.move_to(over);
    b.g.frames(20);
    EXPECT_EQ(detector(b).gerated_count, at_release);
    b.g.frames(30);  // the knife springs back to the bowl
    hold_knife_over_cake(b);
    EXPECT_EQ(detector(b).gerated_count, at_release + 1);
    // Pressing again added one, so this stops at 99 whatever the count was at the release. With 10
    // at the release: 11 + 88 = 99, and the next frame completes the cream.
    b.g.frames(100 - at_release - 2);
    EXPECT_FALSE(b.active("NextButton"));
    b.g.frame();
    EXPECT_TRUE(b.active("NextButton"));
}

// Runs a new game for each of the twelve pairs of mode and flavour, as the pictures are chosen
// when the scene starts.
TEST(Cream, PicturesFollowTheFlavourAndTheCreamIsTheFlavoursOutsideMenuMode) {
    for (int mode : {mainMenuScript::kOrderMode, mainMenuScript::kFreeMode, mainMenuScript::kMenuMode}) {
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " flavour " << f);
            creaming_cake_MN::cream_selection_value = -1;
            BakeGame b("creaming_cake", mode, f, /*level*/ 12);
            const std::string n = std::to_string(f);
            EXPECT_EQ(b.picture("BakedCake"), "sponge_" + n);
            EXPECT_EQ(b.picture("CreamedCake"), "cream_" + n);
            EXPECT_EQ(b.picture("Knife"), "knife_" + n);
            EXPECT_EQ(b.picture("BowlCream"), "bowl_cream_" + n);
            const bool menu = mode == mainMenuScript::kMenuMode;
            EXPECT_EQ(b.active("MainGrid"), menu);
            EXPECT_EQ(b.active("ScoreBar"), menu);
            // In menu mode the player picks the cream from the grid, so the flavour does not
            // decide it.
            if (!menu) {
                EXPECT_EQ(creaming_cake_MN::cream_selection_value, f);
            }
        }
    }
}

// Menu mode with a dish without face whose cream is "cream_2".
struct MenuCream {
    BakeGame b{"creaming_cake", mainMenuScript::kMenuMode, 0};
    explicit MenuCream(float points = 1.0f) {
        // The scene is already loaded by the member initialiser above, so the menu object joins a
        // running game and needs the frame below to start.
        gb::GameObject& kept = b.g.world().create("Menu_selection");
        auto& menu = kept.add<Menu_order_selection>();
        // Index 1 is the dish in play, chosen through menu_value; entry 0 is left blank, so
        // reading the wrong dish would not find "cream_2".
        menu.MenuOrder.Orders.resize(2);
        menu.MenuOrder.Orders[1].cream = "cream_2";
        MenuSelection::menu_value = 1;
        MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
        b.g.frame();  // its start: a fresh menu game
        // Set after that frame, so the fresh start cannot replace the score the test asked for.
        Menu_order_selection::Menu_order_points = points;
    }
    float star_x() { return b.obj("Star").position().x; }
    float fill() { return b.obj("Canvas/ScoreBar/Fill").get<gb::UiImage>()->fill_amount; }
    // The wait lets the bowl come in, so the knife can be picked up next. A failed tap ends this
    // helper but not the test that called it.
    void choose(int i) {
        ASSERT_TRUE(b.g.tap("Cream" + std::to_string(i)));
        b.g.run_for(1.6);
    }
    // Makes one stamp more than the frames asked for, from the knife's arrival. The last 30 frames
    // let the knife spring back, so a second rub finds it at the bowl.
    void rub(int frames) {
        gb::Vec2 over = hold_knife_over_cake(b);
        b.g.frames(frames);
        b.g.release_at(over);
        b.g.frames(30);
    }
};

// The price is paid on rubbing, not on choosing. Cream 0 is wrong and brings up Retry, but it is
// swapped for cream 2 before the knife touches the cake, so the score stays at 1 and the star does
// not move.
TEST(Cream, MenuModeAWrongCreamRetriedBeforeRubbingCostsNothing) {
    MenuCream m;
    const float star = m.star_x();
    m.choose(0);
    EXPECT_EQ(Menu_order_selection::Ins->MenuOrder.orderCreating.cream, "cream_0");
    EXPECT_EQ(creaming_cake_MN::cream_selection_value, 0);
    EXPECT_TRUE(m.b.active("Retry"));
    ASSERT_TRUE(m.b.g.tap("Retry"));
    m.b.g.run_for(1.6);
    EXPECT_FALSE(m.b.active("Retry"));
    m.choose(2);
    EXPECT_FALSE(m.b.active("Retry"));
    EXPECT_EQ(m.b.picture("CreamedCake"), "cream_2");
    EXPECT_EQ(m.b.picture("Knife"), "knife_2");
    m.rub(20);
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    EXPECT_FLOAT_EQ(m.star_x(), star);
    // Two choices and one retry make three clicks.
    EXPECT_GE(played(m.b, "click1"), 3u) << "every choice and the retry answer with a click";
}

TEST(Cream, MenuModeRubbingWithAWrongCreamCostsATenthOnceAndHidesRetry) {
    MenuCream m;
    const float star = m.star_x();
    m.choose(3);
    EXPECT_TRUE(m.b.active("Retry"));
    m.rub(5);
    EXPECT_FALSE(m.b.active("Retry")) << "once rubbing has begun the colour stays";
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.9f, 1e-6);
    EXPECT_NEAR(m.fill(), 0.9f, 1e-6);
    // The star needs time to slide; a tenth of the score moves it 36 to the left.
    m.b.g.run_for(0.6);
    EXPECT_FLOAT_EQ(m.star_x(), star - 36);
    // A second rub with the same wrong cream must leave the score at 0.9, not take it to 0.8.
    m.rub(5);
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.9f, 1e-6) << "charged once per visit";
}

TEST(Cream, MenuModeTheScoreNeverGoesBelowZero) {
    struct Case {
        float before, after;
    };
    // A tenth is taken from 0.3. From 0.05 it would leave -0.05, so the result is held at 0. A
    // score of 0.04 is not charged at all, so the smallest score that is still charged lies above
    // 0.04 and no higher than 0.05.
    const Case cases[] = {{0.3f, 0.2f}, {0.05f, 0.0f}, {0.04f, 0.04f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        MenuCream m(c.before);
        m.choose(1);
        m.rub(3);
        EXPECT_NEAR(Menu_order_selection::Menu_order_points, c.after, 1e-6);
        EXPECT_GE(Menu_order_selection::Menu_order_points, 0.0f);
    }
}

TEST(Cream, TheStepAfterTheCreamByModeLevelAndDish) {
    struct Case {
        int mode, level, dish;
        const char* next;
    };
    // In menu mode the dish decides and the level does not: level 6 without a face goes to
    // decoration, level 12 with a face goes to the face step, the opposite of what free mode does
    // at those levels. Mode 0 follows the level as free mode does.
    const Case cases[] = {
        {mainMenuScript::kOrderMode, 12, 1, "CakeFace"},
        {mainMenuScript::kMenuMode, 6, MenuSelection::kWithoutFace, "decoration_cake"},
        {mainMenuScript::kMenuMode, 12, MenuSelection::kWithFace, "CakeFace"},
        {0, 12, 0, "decoration_cake"},  // a cake started before any mode was chosen
        {0, 8, 0, "CakeFace"},
    };
    for (const auto& c : cases) EXPECT_EQ(knife_MN::next_scene(c.mode, c.level, c.dish), c.next);
    // Covers levels 0 to 24 in free mode; eleven of them have a face step and the other fourteen
    // go straight to decoration.
    for (int level = 0; level < 25; ++level) {
        const bool face = level == 6 || level == 8 || level == 10 || level == 11 || level == 14 ||
                          level == 16 || level == 17 || (level >= 21 && level <= 24);
        EXPECT_EQ(knife_MN::next_scene(mainMenuScript::kFreeMode, level, 0),
                  face ? "CakeFace" : "decoration_cake")
            << "level " << level;
    }
}

}  // namespace
