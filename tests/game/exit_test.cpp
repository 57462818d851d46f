/*
 * Drives the quit prompt of a fixture scene in a headless game: the back key toggles it, No closes
 * it and Yes asks the host to quit. Each test loads the scene afresh from its own scratch folder.
 */
#include <gtest/gtest.h>

#include "tests/game/flow_game.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

class ExitPrompt : public ::testing::Test {
protected:
    ExitPrompt() : dir_({}, {"exit_prompt"}), g_(dir_.dir()) {}
    void SetUp() override { ASSERT_TRUE(g_->load("exit_prompt")); }
    bool shown() { return g_->find("ExitPopup") != nullptr; }

    // Must be declared before g_, which is constructed from its path and destroyed before the
    // folder is removed.
    ScratchScenes dir_;
    FlowGame g_;
};

TEST_F(ExitPrompt, BackKeyShowsAndHidesThePrompt) {
    g_->frame();
    EXPECT_FALSE(shown());
    g_->back();
    EXPECT_TRUE(shown());
    g_->frames(5);  // holding nothing: no further toggles
    EXPECT_TRUE(shown());
    g_->back();
    EXPECT_FALSE(shown());
}

TEST_F(ExitPrompt, NoHidesItAndYesQuits) {
    g_->back();
    ASSERT_TRUE(g_->tap("NoButton"));
    EXPECT_FALSE(shown());
    EXPECT_FALSE(g_->host().quit_requested);
    g_->back();
    ASSERT_TRUE(g_->tap("YesButton"));
    EXPECT_TRUE(g_->host().quit_requested);
}

}  // namespace
