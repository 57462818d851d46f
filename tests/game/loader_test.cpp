/*
 * Runs the loading overlay from its first frame to the scene it opens, in a game with just a host
 * scene and a target scene. The fixture copies the loader template, sets the target on the copy
 * and only then shows it; the tests step game time and watch the text, the fill, the tap group and
 * the open scene. They cover the tap, the automatic move, lookup by build index, and targets that
 * cannot be found.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LoadingHandeler_Vorn.h"
#include "platform/engine/button.h"
#include "platform/engine/visuals.h"
#include "tests/game/flow_game.h"
#include "tests/game/test_scripts.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

class Loader : public ::testing::Test {
protected:
    Loader() : dir_({}, {"loader_host", "loader_target"}), g_(dir_.dir()) {}

    void SetUp() override { ASSERT_TRUE(g_->load("loader_host")); }

    // Shows a copy of the loader template aimed at `target`, as the menu does.
    LoadingHandeler_Vorn& open(const std::string& target, int by = LoadingHandeler_Vorn::FromSceneString,
                               int index = 0) {
        auto* holder = g_->script<flow_test::TemplateRef>("LoaderHolder");
        gb::GameObject& loader = g_->world().instantiate(*holder->templ.get());
        auto* h = loader.get<LoadingHandeler_Vorn>();
        // The target fields must be filled in before set_active below, because loading begins when
        // the object is shown and would otherwise start with the template's values.
        h->sceneName = target;
        h->sceneUnloking = by;
        h->sceneIndex = index;
        loader.set_active(true);
        return *h;
    }
    gb::Text& text() { return *g_->find("SliderText")->get<gb::Text>(); }
    // find gives null for a hidden object, so this tells whether the group is showing, not whether
    // it exists.
    bool tap_group_shown() { return g_->find("TapToContinue") != nullptr; }
    // Steps until the loader's text reads 100%; false when it never does.
    bool until_loaded() {
        // The object is looked up first because text() dereferences the result of find; the &&
        // keeps that from happening while the text is not showing.
        return g_->run_until([&] { return g_->find("SliderText") && text().text == "100%"; }, 1.0);
    }
    double now() { return g_->world().time(); }

    // Must stay declared before g_, whose constructor reads dir_.dir(); members are built in
    // declaration order and destroyed in reverse, so the folder outlives the game.
    ScratchScenes dir_;
    FlowGame g_;
};

TEST_F(Loader, ShowsFullProgressThenOffersTheTapThreeSecondsLater) {
    LoadingHandeler_Vorn& h = open("loader_target");
    ASSERT_TRUE(until_loaded());
    const double loaded = now();
    EXPECT_FLOAT_EQ(g_->find("Slider")->get<gb::UiImage>()->fill_amount, 1.0f);
    EXPECT_FLOAT_EQ(h.progress, 1.0f);
    EXPECT_EQ(g_.ads.count("hide_banner"), 1);

    // Early taps land on a disabled button and change nothing.
    EXPECT_FALSE(h.loadingButton->interactable);
    g_->run_for(1.0);
    // The tap itself succeeds even though the button is disabled, so only the scene and group
    // checks that follow show that it had no effect.
    ASSERT_TRUE(g_->tap("loader(Clone)"));
    g_->frames(2);
    EXPECT_EQ(g_.scene(), "loader_host");
    EXPECT_FALSE(tap_group_shown());

    // Brackets the three second delay by a tenth on each side, so the result does not depend on
    // which frame crosses it. If loading ended at 0.5 s, the group must be hidden at 3.4 s and
    // shown at 3.6 s.
    g_->run_until([&] { return now() >= loaded + 2.9; }, 3.0);
    EXPECT_FALSE(tap_group_shown());
    EXPECT_NE(g_->find("LoadingGroup"), nullptr);
    g_->run_until([&] { return now() >= loaded + 3.1; }, 1.0);
    EXPECT_TRUE(tap_group_shown());
    EXPECT_EQ(g_->find("LoadingGroup"), nullptr);
    EXPECT_TRUE(h.loadingButton->interactable);

    ASSERT_TRUE(g_->tap("loader(Clone)"));
    EXPECT_EQ(g_.scene(), "loader_target");
    EXPECT_EQ(g_->world().script_errors(), 0) << g_->world().last_script_error();
}

TEST_F(Loader, MovesOnByItselfFifteenSecondsAfterTheTapGroupAppeared) {
    open("loader_target");
    ASSERT_TRUE(g_->run_until([&] { return tap_group_shown(); }, 5.0));
    const double shown = now();
    g_->run_until([&] { return now() >= shown + 14.9; }, 15.0);
    EXPECT_EQ(g_.scene(), "loader_host");
    // Moves from about 14.9 s to about 15.1 s after the group appeared, just past the fifteen
    // second limit, with no tap made.
    g_->run_for(0.2);
    EXPECT_EQ(g_.scene(), "loader_target");
}

TEST_F(Loader, FindsTheTargetByBuildIndex) {
    // loader_target is fifth in the fixture scene list.
    LoadingHandeler_Vorn& h = open("", LoadingHandeler_Vorn::FromSceneIndex, 4);
    ASSERT_TRUE(until_loaded());
    // An ASSERT, because the next line dereferences the pending load.
    ASSERT_NE(h.pending_load(), nullptr);
    EXPECT_EQ(h.pending_load()->scene(), "loader_target");
    h.LoadNextScene();
    g_->frame();
    EXPECT_EQ(g_.scene(), "loader_target");
}

TEST_F(Loader, UnknownTargetIsReportedAndTheLoaderStepsAside) {
    struct Case {
        const char* name;
        int by;
        int index;
        const char* reported;
    };
    const Case cases[] = {
        {"MainMenu_typo", LoadingHandeler_Vorn::FromSceneString, 0, "unknown scene \"MainMenu_typo\""},
        {"", LoadingHandeler_Vorn::FromSceneIndex, 40, "no scene at build index 40"},
    };
    // Both rows run in one game, so the second also shows that a failed loader does not stop a
    // later one from reporting its own error.
    for (const auto& c : cases) {
        LoadingHandeler_Vorn& h = open(c.name, c.by, c.index);
        g_->frames(3);
        // The failed copy is hidden and not destroyed, which is why h can still be called below.
        EXPECT_FALSE(h.game_object().active()) << c.name;
        EXPECT_NE(g_->world().scenes().last_error().find(c.reported), std::string::npos)
            << g_->world().scenes().last_error();
        h.CallToNextScene();  // nothing to activate
        g_->frames(2);
        EXPECT_EQ(g_.scene(), "loader_host");
    }
    EXPECT_EQ(g_->world().script_errors(), 0) << g_->world().last_script_error();
}

}  // namespace
