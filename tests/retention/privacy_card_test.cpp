// The privacy card of the main menu: there until accepted, and under every
// panel that opens over the menu.
#include <gtest/gtest.h>

#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "platform/headless/play_script.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;

namespace {
// Parses the text before running it, so a typo in a script shows up as a parse error and not as a
// failed step. A failing ASSERT leaves only this helper, so the calling test goes on after it.
void play(RetentionGame& g, const std::string& text) {
    gb::PlayScript script;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::parse(text, "privacy_card.play", script, error)) << error;
    EXPECT_EQ(g->play(script, 60), gb::PlayScript::Status::Passed) << script.failure();
}
}  // namespace

TEST(PrivacyCard, StaysUntilAcceptedAndThenNeverComesBack) {
    RetentionGame g;
    // Two starts without a tap: having seen the card once must not count as accepting it.
    for (int start = 0; start < 2; ++start) {
        g.open_menu();
        EXPECT_NE(g->find("PrivacyLayer/PrivacyPanel"), nullptr) << "start " << start;
    }
    play(g, "tap PrivacyLayer/PrivacyPanel/PrivacyOkButton\nframes 2\nexpect store PrivacyPolicy 1\n");
    EXPECT_EQ(g->find("PrivacyLayer/PrivacyPanel"), nullptr);
    g.open_menu();
    EXPECT_EQ(g->find("PrivacyLayer/PrivacyPanel"), nullptr);
    EXPECT_TRUE(g.opened().empty());
}

TEST(PrivacyCard, LiesUnderThePanelsOverTheMenu) {
    RetentionGame g;
    g.open_menu();
    // Each "start" loads the scene afresh, which drops the panel opened before it. open_menu
    // stored privacy as 1; setting it back to 0 makes the last start bring up the consent panel,
    // so the third check is about that panel.
    play(g,
         "wait 3\n"
         "tap \"Achievements Button\"\n"
         "wait 1\n"
         "expect covered PrivacyLayer/PrivacyPanel/PrivacyOkButton\n"
         "start MainMene\n"
         "wait 3\n"
         "tap Canvas/CoinBar/CoinBarButton\n"
         "wait 1\n"
         "expect covered PrivacyLayer/PrivacyPanel/PrivacyOkButton\n"
         "set privacy 0\n"
         "start MainMene\n"
         "wait 1\n"
         "expect covered PrivacyLayer/PrivacyPanel/PrivacyReadButton\n");
    // Nothing tapped the card itself, so no acceptance may have been stored.
    EXPECT_FALSE(g->store().has_key(keys::PrivacyPolicy));
}
