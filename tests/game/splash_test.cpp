/*
 * Follows the splash and loading scenes by game time, from the first frame to the request for the
 * main menu. Two tests check when the menu is asked for, one of them also watching the bar fill in
 * steps. The third uses a scene folder without the menu, so the splash stays open while a table of
 * timed checks is worked through. Conditions are read after stepping the game to a time counted
 * from the scene's start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio_fx/DownArrowEffect.h"
#include "audio_fx/FillUpFast.h"
#include "platform/engine/visuals.h"
#include "tests/game/flow_game.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

// Animated positions and scales seldom land on exact floats, so anything within a thousandth
// counts as equal.
bool near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

// Until the main menu is built the engine reports it unknown and keeps the splash.
bool menu_was_requested(FlowGame& g) {
    // Either outcome proves the request was made: the menu is open, or the engine has reported
    // that very scene as unknown.
    return g.scene() == "MainMene" ||
           g->world().scenes().last_error().find("unknown scene \"MainMene\"") != std::string::npos;
}

TEST(Splash, OpensTheMainMenuAfterThreeSeconds) {
    FlowGame g;
    ASSERT_TRUE(g->load("SplashScene"));
    // Checks fall at 2.9 s and about 3.1 s, on either side of the three second mark, and the empty
    // error in between shows that no earlier request was made and refused.
    g->run_for(2.9);
    EXPECT_EQ(g.scene(), "SplashScene");
    EXPECT_EQ(g->world().scenes().last_error(), "");
    g->run_for(0.2);
    EXPECT_TRUE(menu_was_requested(g)) << g.scene() << " / " << g->world().scenes().last_error();
    g->run_for(1.0);  // a missing menu leaves a working splash behind
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

TEST(Splash, LoadingSceneFillsInTenthsThenOpensTheMenu) {
    FlowGame g;
    ASSERT_TRUE(g->load("LoadingScene"));
    g->frame();  // scene start: the first tenth
    auto* bar = g->find("Filbar")->get<gb::UiImage>();
    ASSERT_NE(bar, nullptr);
    // Taken after the first frame, because that frame already adds the first tenth; the step times
    // below count from here.
    const double start = g->world().time();
    // Steps are 0.3 s apart and each check comes 0.15 s into its step: step 0 expects 0.1 at 0.15
    // s, step 4 expects 0.5 at 1.35 s, and step 9 expects 1.0 at 2.85 s.
    for (int step = 0; step < 10; ++step) {
        // Mid-way between two steps, so no check sits on a step's own frame.
        g->run_until([&] { return g->world().time() >= start + 0.3 * step + 0.15; }, 1.0);
        EXPECT_NEAR(bar->fill_amount, 0.1f * static_cast<float>(step + 1), 1e-5f) << "step " << step;
    }
    // The bar belongs to the loading scene, which the menu replaces at 3 s.
    EXPECT_FLOAT_EQ(bar->fill_amount, 1.0f);
    EXPECT_LE(bar->fill_amount, 1.0f);  // ten float tenths overshoot 1 by a hair
    // The last check was at 2.85 s, so this reaches about 3.3 s.
    g->run_for(0.45);  // past 3 s from the start
    EXPECT_TRUE(menu_was_requested(g));
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

// Without a main menu the splash stays, so the whole logo animation can be watched.
TEST(Splash, LogoAnimationRunsItsStepsInOrder) {
    ScratchScenes dir({"SplashScene"}, {});
    FlowGame g(dir.dir());
    ASSERT_TRUE(g->load("SplashScene"));
    auto obj = [&](const char* name) { return g->find(name); };
    // Compares x and y only, and gives false for a hidden object instead of dereferencing null, so
    // an object that has not appeared yet fails its check cleanly.
    auto at = [&](const char* name, float x, float y) {
        auto* o = obj(name);
        return o && near(o->position().x, x) && near(o->position().y, y);
    };
    // Unlike at, this and fill dereference the lookup directly, so they suit only objects that are
    // showing and carry an image.
    auto image_on = [&](const char* name) { return obj(name)->get<gb::UiImage>()->enabled(); };
    auto fill = [&](const char* name) { return obj(name)->get<gb::UiImage>()->fill_amount; };

    ASSERT_FALSE(image_on("Pink-Angular-Line"));
    ASSERT_EQ(obj("FacialParent"), nullptr);  // hidden

    struct Check {
        double time;
        const char* what;
        // A callable, so the state is read when the row's time arrives and not while the table is
        // being built.
        std::function<bool()> holds;
    };
    const Check checks[] = {
        {2.1, "arrows have landed",
         [&] { return at("Pink-Arrow", -1.55f, 0.01f) && at("Blue-Arrow", 1.549f, -0.016f); }},
        {2.1, "angular lines are shown",
         [&] { return image_on("Pink-Angular-Line") && image_on("Blue-Angular-Line"); }},
        {2.8, "angular lines settled",
         [&] { return at("Pink-Angular-Line", -1.2f, 0) && at("Blue-Angular-Line", 1.2f, 0); }},
        {2.8, "angular lines wipe in",
         [&] {
             // The component is tested for null first because the wipe may not have been added.
             // With the fill below 1 here and exactly 1 at 3.3 s, the two rows together show the
             // wipe in progress and then complete.
             auto* fx = obj("Pink-Angular-Line")->get<FillUpFast>();
             return fx && fx->enabled() && obj("Blue-Angular-Line")->get<FillUpFast>()->enabled() &&
                    fill("Pink-Angular-Line") < 1;
         }},
        {3.3, "angular lines wiped in",
         [&] { return fill("Pink-Angular-Line") == 1 && fill("Blue-Angular-Line") == 1; }},
        {3.5, "straight lines stretch", [&] { return obj("Pink-Straight-Line")->scale().y > 1.2f; }},
        {4.6, "straight lines back", [&] { return near(obj("Blue-Straight-Line")->scale().y, 1); }},
        {4.6, "the face is dropping", [&] { return obj("FacialParent") != nullptr; }},
        {5.1, "the face has landed", [&] { return at("FacialParent", 0, -1); }},
        {5.1, "the eye bobs once", [&] { return obj("Open-Eye")->get_all<DownArrowEffect>().size() == 1; }},
        {6.5, "the name is grown",
         [&] { return near(obj("Kids")->scale().y, 1) && near(obj("Zumbo")->scale().y, 1); }},
        {6.5, "the name pulses", [&] { return obj("NameParent")->scale().x < 0.99f; }},
        {8.0, "still one bob on the eye",
         [&] { return obj("Open-Eye")->get_all<DownArrowEffect>().size() == 1; }},
    };
    const double start = g->world().time();
    for (const auto& c : checks) {
        // Times count from start, not from the previous row, and the game cannot step back. Rows
        // must therefore stay in ascending order, or a check would run later than its stated time.
        g->run_until([&] { return g->world().time() >= start + c.time; }, 10);
        EXPECT_TRUE(c.holds()) << c.what << " at " << c.time << " s";
    }
    EXPECT_EQ(g.scene(), "SplashScene");
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

}  // namespace
