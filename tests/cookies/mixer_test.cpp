// The hand mixer's completion rule on the real mixing scene: next shows once
// the mixing animation has run for 3 s in all, over one visit or several,
// and a return within the second after leaving keeps the mixing going.
#include <gtest/gtest.h>

#include "kitchen/prep/cookies_Mixing_controler_MN.h"
#include "kitchen/prep/cookies_grinder_script_MN.h"
#include "platform/engine/animation.h"
#include "tests/cookies/cookies_game.h"

namespace {

using cookies_test::CookiesGame;

// The mixer brought on stage with the rest of the recipe skipped: it is the
// last prop and only needs the bowl to see it.
struct MixerGame : CookiesGame {
    MixerGame() : CookiesGame("2-cookies_mixing") {
        obj("roller").set_position(cookies_Mixing_controler_MN::kStage);
        g.frame();
    }
    cookies_grinder_script_MN& mixer() { return *obj("roller").get<cookies_grinder_script_MN>(); }
    bool next_shown() { return g.find("Next_btn") != nullptr; }
};

struct Visit {
    double held;   // seconds over the bowl
    double away;   // seconds away before the next visit
};

TEST(CookiesMixer, NextShowsAfterThreeSecondsOfMixingInAll) {
    const struct {
        const char* what;
        std::vector<Visit> visits;
        bool done;
    } cases[] = {
        {"one long hold", {{4.3, 0}}, true},
        {"too short", {{2.5, 2.0}}, false},  // 1 s spin-up, 1.5 s held and 1 s running on: 2.5 s
        {"two holds that add up", {{2.8, 1.5}, {2.5, 0}}, true},
        {"short dips never get past the spin-up", {{0.8, 1.5}, {0.8, 1.5}, {0.8, 1.5}, {0.8, 1.5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MixerGame m;
        for (const Visit& v : c.visits) {
            m.hold_over("roller", "bowl");
            m.g.run_for(v.held);
            m.g.release();
            m.g.run_for(v.away);
        }
        m.g.run_for(0.1);
        EXPECT_EQ(m.next_shown(), c.done);
    }
}

TEST(CookiesMixer, LeavingStopsTheMixingASecondLaterUnlessItComesBack) {
    MixerGame m;
    m.hold_over("roller", "bowl");
    m.g.run_for(1.5);
    ASSERT_TRUE(m.mixer().mixing());
    m.g.release();  // the mixer springs back off the bowl
    m.g.run_for(0.5);
    EXPECT_TRUE(m.mixer().mixing()) << "still turning for a second after leaving";
    m.hold_over("roller", "bowl");
    m.g.run_for(0.8);
    EXPECT_TRUE(m.mixer().mixing()) << "back within the second: the stop is called off";
    m.g.release();
    m.g.run_for(1.2);
    EXPECT_FALSE(m.mixer().mixing());
    auto* anim = m.obj("anim").get<gb::Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->enabled());
}

}  // namespace
