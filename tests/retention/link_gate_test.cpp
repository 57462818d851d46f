// Every link out of the main menu goes through the parental gate: nothing
// opens until a grown-up has answered it, wrong answers open nothing, and
// random taps never get through.
#include <gtest/gtest.h>

#include <random>

#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "tests/reliability/monkey.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;

namespace {

struct LinkButton {
    const char* name;    // the button a finger taps
    const char* url;     // what it opens once the gate is passed
    const char* before;  // what to do first to reach it: "", "consent", "exit", "rate"
};

const LinkButton kButtons[] = {
    {"RUBtn", kStoreUrl, ""},
    {"AFBtn", kPrivacyUrl, ""},
    {"PrivacyLayer/PrivacyPanel/PrivacyReadButton", kPrivacyUrl, ""},
    {"Panels/GDPRPanel/PrivacyButton", kPrivacyUrl, "consent"},
    // The exit panel's "More games" opens the promotion panel; its gate is tested there.
    {"Panels/RatePanel/StoreButton", kStoreUrl, "rate"},
    {"Panels/RateUsPopUp/RateButton", kStoreUrl, "popup"},
};

void reach(RetentionGame& g, const LinkButton& b) {
    std::string before = b.before;
    if (before == "consent") {
        ASSERT_TRUE(g->load("MainMene"));  // consent not given yet: the panel is up
        g->frames(3);
        return;
    }
    if (before == "popup") g->store().set_int(keys::ratePopupCount, 3);
    if (before == "exit") g->store().set_int(keys::rateus, 1);
    g.open_menu();
    g->run_for(3.0);  // the button row has landed
    if (before == "exit" || before == "rate") {
        g->back();
        g->frame();
    }
}

}  // namespace

TEST(LinkGate, ALinkOpensOnlyOnceTheGateIsAnswered) {
    for (const LinkButton& b : kButtons) {
        SCOPED_TRACE(b.name);
        RetentionGame g;
        reach(g, b);
        ASSERT_TRUE(g->tap(b.name));
        g->frame();
        ASSERT_NE(g.gate(), nullptr);
        EXPECT_TRUE(g.gate()->purpose().rfind("link:", 0) == 0) << g.gate()->purpose();
        g->run_for(5.0);  // waiting opens nothing
        EXPECT_TRUE(g.opened().empty());
        g.answer_right();
        EXPECT_EQ(g.opened(), std::vector<std::string>{b.url});
        EXPECT_EQ(g.gate(), nullptr);
    }
}

TEST(LinkGate, WrongAnswersOpenNothing) {
    for (const LinkButton& b : kButtons) {
        SCOPED_TRACE(b.name);
        RetentionGame g;
        reach(g, b);
        ASSERT_TRUE(g->tap(b.name));
        g->frame();
        for (int miss = 0; miss < ParentalGate::kTries; ++miss) {
            ASSERT_NE(g.gate(), nullptr) << "miss " << miss;
            g.answer_wrong();
        }
        EXPECT_EQ(g.gate(), nullptr);
        // Resting after three misses: the button opens neither the gate nor the link.
        ASSERT_TRUE(g->tap(b.name));
        g->frame();
        EXPECT_EQ(g.gate(), nullptr);
        EXPECT_TRUE(g.opened().empty());
    }
}

TEST(LinkGate, RandomTapsNeverOpenALink) {
    RetentionGame g;
    g.open_menu();
    g->run_for(3.0);
    std::mt19937 rng(20261225);
    gb::Vec2 centre{};
    int gates = 0;
    for (int tap = 0; tap < 3000; ++tap) {
        if (!g.gate()) {
            ASSERT_TRUE(g->tap("AFBtn"));
            g->frame();
            if (!g.gate()) {  // resting after three misses
                g->run_for(1.0);
                continue;
            }
            centre = g->screen_point(*g->find("parental_gate(Clone)"));
            ++gates;
        }
        // Anywhere on the screen, the keypad and its close button included.
        std::uniform_real_distribution<float> x(centre.x - 960, centre.x + 960),
            y(centre.y - 540, centre.y + 540);
        gb::Vec2 at{x(rng), y(rng)};
        g->press_at(at);
        g->release_at(at);
        g->frame();
        ASSERT_TRUE(g.opened().empty()) << "after " << tap << " random taps";
    }
    EXPECT_GT(gates, 3) << "the taps kept meeting the gate";
}

// The reliability monkey (half its taps on things that take presses, the
// keypad's keys among them) let loose on the main menu with every link set.
TEST(LinkGate, TheMonkeyOpensNoLink) {
    RetentionGame g;
    g->store().set_int(keys::ratePopupCount, 3);
    g.open_menu();
    monkey::Monkey child(*g, 20261224);
    int frames_under_a_gate = 0;
    for (int chunk = 0; chunk < 600; ++chunk) {
        if (g->world().scenes().current() != "MainMene") g.open_menu();  // back to where the links are
        child.run(40);
        if (g.gate()) ++frames_under_a_gate;
        ASSERT_TRUE(g.opened().empty()) << "after " << child.counts().taps << " taps: " << g.opened().front();
    }
    EXPECT_GT(frames_under_a_gate, 10) << "the monkey hardly met the gate";
    EXPECT_GT(child.counts().taps, 1000);
}
