// The motion effects on a fixture scene: where each swing, spin, pulse and
// bob starts and turns, the scale helper's hide and show, the sweeping bar,
// the counting text and the alternating pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_fx/ButtonEffect.h"
#include "audio_fx/ScaleTweenHelper.h"
#include "audio_fx/filAmountBothOrigen.h"
#include "platform/engine/visuals.h"
#include "tests/audio_fx/sound_game.h"

namespace {

using sound_test::obj;
using sound_test::open;

// Opens the effects scene in a game of its own, so each case measures time from a fresh start.
// Opening already runs one frame, which is why several tests run for 1/60 s less than the time
// they check.
struct EffectsGame {
    gb::Game g{sound_test::options(sound_test::kFixtures)};
    EffectsGame() { open(g, "effects"); }
    gb::GameObject& o(const char* name) { return obj(g, name); }
};

TEST(Swings, StartFromTheirOffsetAngleAndRockBetweenTheirTwoEnds) {
    struct Case {
        const char* name;
        float start;      // the angle at once (scene angle 10 + the kick)
        float other_end;  // where the first leg goes
        double leg;       // seconds
    };
    // The first four kick 5 or 3 degrees away from the scene angle of 10 and swing as far to the
    // other side. The last one starts at 10 and swings to 6, so its middle is 8.
    const Case cases[] = {
        {"niddle", 5, 15, 0.7},
        {"niddleNew", 7, 13, 0.7},
        {"CranEffect", 7, 13, 1.0},
        {"ButtonEffect", 15, 5, 10.0 / ButtonEffect::kDegreesPerSecond},
        {"rotateMyOBj", 10, 6, 0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsGame e;
        gb::GameObject& o = e.o(c.name);
        // The first frame already took one step of the first leg.
        const float step = std::fabs(c.other_end - c.start) / static_cast<float>(c.leg * 60);
        // One step of a 10 degree leg lasting 0.7 s is 10 / 42, about 0.24 degrees.
        EXPECT_NEAR(o.rotation(), c.start, step + 0.01f);
        float lo = o.rotation(), hi = o.rotation();
        bool reached_other_end_in_time = false;
        for (int f = 1; f < 4 * 60; ++f) {
            e.g.frame();
            lo = std::min(lo, o.rotation());
            hi = std::max(hi, o.rotation());
            // Picks the frame nearest the end of the first leg, at most half a frame away: frame
            // 42 for 0.7 s. The tiny extra keeps rounding from missing a tie.
            if (std::fabs(f / 60.0 - c.leg) < 0.5 / 60 + 1e-9)
                reached_other_end_in_time = std::fabs(o.rotation() - c.other_end) < 0.3f;
        }
        EXPECT_TRUE(reached_other_end_in_time);
        // The lowest and highest angles seen over the whole run must match the two ends, so a
        // swing that drifts or overshoots on a later leg fails too.
        EXPECT_NEAR(lo, std::min(c.start, c.other_end), 0.3f);
        EXPECT_NEAR(hi, std::max(c.start, c.other_end), 0.3f);
        EXPECT_NEAR((lo + hi) / 2, c.start == 10 ? 8 : 10, 0.3f) << "centred on the scene angle";
    }
}

TEST(Spins, TurnAtTheirPace) {
    struct Case {
        const char* name;
        double after;
        float angle;
        float tolerance;
    };
    // The angles are running totals and are not wrapped at 360, so Rotation ends near -1235. Each
    // tolerance is a little more than one frame of turning: 1250 / 60 is about 21 degrees, 200 /
    // 60 about 3.3 and 45 / 60 is 0.75.
    const Case cases[] = {
        {"LoopRotate", 2.0, 10 - 90, 1.0f},         // 45 degrees a second, clockwise
        {"Rotation", 1.0, 10 + 5 - 1250, 25.0f},    // a kick forward, then 1250 a second
        {"Z", 1.0, -200, 4.0f},                     // 200 a second from 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsGame e;
        e.g.run_for(c.after - 1.0 / 60);
        EXPECT_NEAR(e.o(c.name).rotation(), c.angle, c.tolerance);
    }
}

TEST(PulsesAndBobs, ReachTheirTargetAfterOneLeg) {
    struct Case {
        const char* name;
        double leg;
        gb::Vec3 scale;     // x, y (z not checked)
        gb::Vec3 position;  // world
    };
    // Each row is read at the end of the first leg, when the effect should be at its far point.
    const Case cases[] = {
        {"hearteffect", 0.5, {0.8f, 0.8f, 1}, {0, 0, 0}},
        {"SoapBubbleEffect", 1.0, {1, 1, 1}, {0, 0, 0}},
        {"ArrowEffect", 0.2, {0.98f, 1, 1}, {0, 0, 0}},
        {"arrowneweffect", 0.5, {1, 1, 1}, {0.8f, 0.8f, 0}},
        {"rightarrow", 0.5, {1, 1, 1}, {0.8f, 1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsGame e;
        e.g.run_for(c.leg - 1.0 / 60);
        gb::GameObject& o = e.o(c.name);
        EXPECT_NEAR(o.scale().x, c.scale.x, 1e-3f);
        EXPECT_NEAR(o.scale().y, c.scale.y, 1e-3f);
        // An x of 0 in the table means the position is not checked for that row.
        if (c.position.x != 0) {
            EXPECT_NEAR(o.world_position().x, c.position.x, 1e-3f);
            EXPECT_NEAR(o.world_position().y, c.position.y, 1e-3f);
            EXPECT_NEAR(o.world_position().z, c.position.z, 1e-3f);
        }
    }
}

TEST(ScaleTweenHelper, HideGivesNothingAndShowGrowsBackToWhereItShould) {
    struct Case {
        const char* name;
        float shown;  // scale after a show
    };
    const Case cases[] = {
        {"Grow", ScaleTweenHelper::kScale},  // ScaleTo: to 0.7
        {"GrowFrom", 1.5f},                  // ScaleFrom: from 0.7 to its resting scale, also after a hide
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsGame e;
        gb::GameObject& o = e.o(c.name);
        // Long enough for the grow to finish before its result is read.
        e.g.run_for(0.6);
        EXPECT_NEAR(o.scale().x, c.shown, 1e-3f);
        // The second round shows that the zero scale left by hiding is not taken for the resting
        // scale at the next show.
        for (int round = 0; round < 2; ++round) {
            o.set_active(false);
            e.g.frame();
            EXPECT_EQ(o.scale().x, 0.0f);
            EXPECT_EQ(o.scale().y, 0.0f);
            EXPECT_EQ(o.scale().z, 0.0f);
            o.set_active(true);
            e.g.run_for(0.6);
            EXPECT_NEAR(o.scale().x, c.shown, 1e-3f);
            EXPECT_NEAR(o.scale().y, c.shown, 1e-3f);
        }
    }
}

TEST(filAmountBothOrigen, SweepsInAndOutWhileTheChildFillsOnceAndStaysFull) {
    EffectsGame e;
    auto* bar = e.o("Sweep").get<gb::UiImage>();
    auto* child = e.o("SweepChild").get<gb::UiImage>();
    auto* fx = e.o("Sweep").get<filAmountBothOrigen>();
    // Half full after 100 frames means a sweep takes about 200. The waits of 105 go a few frames
    // past each turn, so the switch has surely happened when it is checked.
    e.g.frames(100);
    EXPECT_NEAR(bar->fill_amount, 0.5f, 0.01f);
    EXPECT_NEAR(child->fill_amount, 0.5f, 0.01f);
    EXPECT_EQ(bar->fill_origin, 0);
    e.g.frames(105);
    EXPECT_TRUE(fx->b_start) << "whole: now emptying";
    // The fill origin changes sides for emptying, so the bar empties from the end where it began.
    // The child keeps origin 0.
    EXPECT_EQ(bar->fill_origin, 1);
    EXPECT_EQ(child->fill_origin, 0);
    e.g.frames(100);
    EXPECT_NEAR(bar->fill_amount, 0.5f, 0.02f);
    EXPECT_EQ(child->fill_amount, 1.0f);
    e.g.frames(105);
    EXPECT_FALSE(fx->b_start) << "empty: filling again";
    EXPECT_EQ(bar->fill_origin, 0);
    // 300 more frames take the bar through another whole fill and into emptying, and the child
    // must not follow it.
    for (int i = 0; i < 300; ++i) {
        e.g.frame();
        ASSERT_EQ(child->fill_amount, 1.0f);
    }
}

TEST(TextEnable, CountsThenEmptiesThenShowsTheEndValue) {
    EffectsGame e;
    gb::GameObject& counter = e.o("Counter");
    auto* text = counter.get<gb::Text>();
    e.g.run_for(0.5);
    // The count has reached about 5.5 here and shows as 5, so the fraction is cut off and not
    // rounded.
    EXPECT_EQ(text->text, "5");  // 3 + 0.5 s x 5
    e.g.run_for(0.55);
    EXPECT_EQ(text->text, "");
    e.g.run_for(0.35);
    EXPECT_EQ(text->text, "42");
    counter.set_active(false);
    e.g.frame();
    counter.set_active(true);
    e.g.frame();
    // Only the first character is compared, because the count has already moved a little past 3.
    EXPECT_EQ(text->text.substr(0, 1), "3") << "starts over when shown again";
}

TEST(AlternatingPictures, TakeTurnsEverySecond) {
    EffectsGame e;
    auto alpha = [&](const char* n) { return e.o(n).get<gb::Sprite>()->color.a; };
    struct Phase {
        double at;
        float tree_a, tree_b;
        float one, two, three;
        bool four;
    };
    // The samples lie in the middle of each second, half a second from a change, so a frame more
    // or less does not matter. The trees repeat after two seconds and the group of three after
    // three, so at 3.5 the trees show their second picture while the group is back at its first.
    const Phase phases[] = {
        {0.5, 1, 0, 1, 0, 0, false},
        {1.5, 0, 1, 0, 1, 0, false},
        {2.5, 1, 0, 0, 0, 1, true},
        {3.5, 0, 1, 1, 0, 0, false},
    };
    // Starts at one frame because opening the scene has run it. Each phase then runs only the time
    // still missing: 0.5 - 1/60 for the first, 1 for the others.
    double now = 1.0 / 60;
    for (const auto& p : phases) {
        SCOPED_TRACE(p.at);
        e.g.run_for(p.at - now);
        now = p.at;
        EXPECT_EQ(alpha("TreeA"), p.tree_a);
        EXPECT_EQ(alpha("TreeB"), p.tree_b);
        EXPECT_EQ(alpha("Three1"), p.one);
        EXPECT_EQ(alpha("Three2"), p.two);
        EXPECT_EQ(alpha("Three3"), p.three);
        // Three4 is checked by whether the game finds it, not by its alpha, and it is found only
        // in the phase of Three3.
        EXPECT_EQ(e.g.find("Three4") != nullptr, p.four);
    }
}

TEST(BlinkEffect, GoesClearAndBackAtRandomMoments) {
    EffectsGame e;
    auto* s = e.o("Blink").get<gb::Sprite>();
    int changes = 0;
    float last = s->color.a;
    for (int f = 0; f < 10 * 60; ++f) {
        e.g.frame();
        // The blink has no fading, so a value between clear and full is an error.
        ASSERT_TRUE(s->color.a == 0 || s->color.a == 1);
        changes += s->color.a != last;
        last = s->color.a;
    }
    // The waits are random, so the bounds are set far around the expected 20 to keep ordinary luck
    // from failing the test.
    EXPECT_GE(changes, 12);  // waits of 0.5 s on average: about 20 in 10 s
    EXPECT_LE(changes, 40);
}

}  // namespace
