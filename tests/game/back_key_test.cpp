// The back key: a scene's own handler answers it; elsewhere the home button does.
#include <gtest/gtest.h>

#include "core/home_Script.h"
#include "platform/engine/button.h"
#include "menus/mainMenuScript.h"
#include "tests/game/flow_game.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

class BackKey : public ::testing::Test {
protected:
    BackKey() : dir_({}, {"MainMene", "home_and_exit"}), g_(dir_.dir()) {}
    void SetUp() override {
        ASSERT_TRUE(g_->load("home_and_exit"));
        g_->frame();
    }
    void TearDown() override { mainMenuScript::Mode = 0; }
    gb::Script& exit_prompt() { return *g_->find("ExitPrompt")->get<gb::Script>(); }

    ScratchScenes dir_;
    FlowGame g_;
};

TEST_F(BackKey, TheScenesOwnHandlerAnswersFirst) {
    g_->back();
    EXPECT_TRUE(g_->find("ExitPopup"));
    g_->run_for(0.5);
    EXPECT_EQ(g_.scene(), "home_and_exit");
    g_->back();
    EXPECT_FALSE(g_->find("ExitPopup"));
    EXPECT_EQ(g_.scene(), "home_and_exit");
}

TEST_F(BackKey, WithoutOneItDoesWhatTheShownHomeButtonDoes) {
    exit_prompt().set_enabled(false);
    g_->frame();
    auto& corner = *g_->script<home_Script>("HomeButton");
    EXPECT_TRUE(corner.answers_back_key());
    g_->back();
    EXPECT_EQ(g_.scene(), "home_and_exit");  // Home_button waits 0.1 s
    g_->run_for(0.2);
    EXPECT_EQ(g_.scene(), "MainMene");
    EXPECT_EQ(g_->ads().count("show_interstitial"), 1);  // once, though the key went to one button only
}

TEST_F(BackKey, OneHomeButtonAnswersAndItIsTheFirstUsableOne) {
    exit_prompt().set_enabled(false);
    g_->find("Canvas")->find_child("Panel")->set_active(true);
    g_->frame();
    EXPECT_TRUE(g_->script<home_Script>("HomeButton")->answers_back_key());
    EXPECT_FALSE(g_->script<home_Script>("PanelHome")->answers_back_key());
    // A switched-off home button is not the way home; the next one is.
    g_->find("Canvas/HomeButton")->get<gb::Button>()->interactable = false;
    EXPECT_TRUE(g_->script<home_Script>("PanelHome")->answers_back_key());
    g_->back();
    EXPECT_EQ(g_.scene(), "MainMene");  // the panel's button goes at once, without an ad
    EXPECT_EQ(g_->ads().count("show_interstitial"), 0);
}

}  // namespace
