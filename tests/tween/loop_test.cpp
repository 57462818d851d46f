// Loop modes over several legs: where the value is, how many legs have
// ended (on_step) and whether the tween still runs, sampled along the way.
// Every case moves x from 0 to 10 in 1 s.
#include <string>
#include <vector>

#include "tests/tween/tween_fixture.h"

namespace gb::test {
namespace {

// Checks looping by sampling a tween at chosen times and comparing its value, the number of legs
// ended and whether it is still active. A table drives the regular modes through one parameterised
// test. Separate tests cover a frame longer than a leg, legs of zero length and refused loop
// counts.
struct Sample {
    double at;  // seconds since the tween was made
    float x;
    int steps;  // legs ended so far
    bool active;
};

struct LoopCase {
    const char* name;
    LoopMode mode;
    int count;
    Ease ease;
    std::vector<Sample> samples;
    int completions;  // at the last sample
};

// clang-format off
const LoopCase kCases[] = {
    {"NoneIgnoresTheCount", LoopMode::None, 5, Ease::Linear,
     {{0.5, 5, 0, true}, {1.0, 10, 1, false}, {3.0, 10, 1, false}}, 1},
    {"RestartThreeLegs", LoopMode::Restart, 3, Ease::Linear,
     {{0.5, 5, 0, true}, {1.25, 2.5f, 1, true}, {2.5, 5, 2, true}, {3.0, 10, 3, false}, {4.0, 10, 3, false}}, 1},
    {"PingPongThereAndBack", LoopMode::PingPong, 2, Ease::Linear,
     {{0.5, 5, 0, true}, {1.25, 7.5f, 1, true}, {2.0, 0, 2, false}, {3.0, 0, 2, false}}, 1},
    {"PingPongOddCountEndsAtTheTarget", LoopMode::PingPong, 3, Ease::Linear,
     {{1.5, 5, 1, true}, {2.25, 2.5f, 2, true}, {3.0, 10, 3, false}}, 1},
    {"PingPongEndless", LoopMode::PingPong, -1, Ease::Linear,
     {{1.25, 7.5f, 1, true}, {4.25, 2.5f, 4, true}, {5.5, 5, 5, true}, {10.0, 0, 10, true}}, 0},
    {"RestartEndless", LoopMode::Restart, -1, Ease::Linear,
     {{3.25, 2.5f, 3, true}, {9.5, 5, 9, true}, {10.25, 2.5f, 10, true}}, 0},
    // The way back retraces the way out: OutQuad mirrored in time.
    {"PingPongMirrorsTheCurve", LoopMode::PingPong, 2, Ease::OutQuad,
     {{0.25, 4.375f, 0, true}, {1.25, 9.375f, 1, true}, {1.75, 4.375f, 1, true}, {2.0, 0, 2, false}}, 1},
};
// clang-format on

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LegsFollowTheMode) {
    const LoopCase& c = GetParam();
    GameObject& o = make("o");
    int steps = 0, completions = 0;
    Tween t =
        tween::move_x(o, 10, 1).ease(c.ease).loop(c.mode, c.count).on_step([&] { ++steps; }).on_complete([&] {
            ++completions;
        });
    double now = 0;
    for (const Sample& s : c.samples) {
        // Sample times count from the tween's creation, so only the time since the previous sample
        // is run; samples out of order would ask for negative time.
        run(s.at - now);
        now = s.at;
        EXPECT_NEAR(o.position().x, s.x, kEps) << "at " << s.at << " s";
        EXPECT_EQ(steps, s.steps) << "at " << s.at << " s";
        EXPECT_EQ(t.active(), s.active) << "at " << s.at << " s";
    }
    EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenLoopTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, OneLongFrameCrossesSeveralLegs) {
    GameObject& o = make("o");
    int steps = 0;
    tween::move_x(o, 10, 1).ease(Ease::Linear).loop(LoopMode::Restart).on_step([&] { ++steps; });
    // A single frame of 2.5 s passes two leg ends. Each must get its own step call, and the
    // remaining 0.5 s carries into the third leg, which puts x at 5.
    world.step(2.5);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(o.position().x, 5, kEps);
}

TEST_F(TweenTest, LoopingTweenOfZeroLengthIsRejected) {
    GameObject& o = make("o");
    // Zero length is accepted here and refused only by loop, because endless legs of no length
    // would never use up a frame's time.
    Tween t = tween::move_x(o, 10, 0);
    try {
        t.loop(LoopMode::Restart);
        FAIL() << "a zero-length loop was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("zero length"), std::string::npos) << e.what();
    }
    // The refusal also ends the tween; it does not leave it behind as a plain one that would jump
    // to 10.
    EXPECT_FALSE(t.active());
    world.step(kFrame);
    EXPECT_EQ(o.position().x, 0.0f);  // rejected, so it never ran
}

TEST_F(TweenTest, SpeedBasedLoopAlreadyAtItsTargetIsDroppedWithAnError) {
    GameObject& o = make("o", {3, 0, 0});
    int steps = 0;
    // The length comes from distance over speed, here 0 / 2 = 0, and the distance is known only
    // once the start is read. The error therefore appears on the first frame, in tweens.errors(),
    // and not as an exception from loop.
    Tween t = tween::move_x(o, 3, 2).speed_based().loop(LoopMode::PingPong).on_step([&] { ++steps; });
    world.step(kFrame);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(tweens.errors(), 1);
    EXPECT_NE(tweens.last_error().find("zero length"), std::string::npos) << tweens.last_error();
}

TEST_F(TweenTest, ZeroDurationWithoutLoopEndsOnTheFirstFrame) {
    GameObject& o = make("o");
    int done = 0;
    Tween t = tween::move_x(o, 10, 0).on_complete([&] { ++done; });
    EXPECT_EQ(o.position().x, 0.0f);  // nothing happens before the animation step
    world.step(kFrame);
    EXPECT_EQ(o.position().x, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, LoopCountMustBeEndlessOrPositive) {
    GameObject& o = make("o");
    // Elsewhere -1 means endless, so the bad values are zero and the negatives below -1.
    for (int bad : {0, -2, -100}) {
        Tween t = tween::move_x(o, 10, 1);
        EXPECT_THROW(t.loop(LoopMode::Restart, bad), std::invalid_argument) << bad;
        // Ends this round's tween so that the next bad count is tried without an earlier one on
        // the same object.
        t.stop();
    }
}

}  // namespace
}  // namespace gb::test
