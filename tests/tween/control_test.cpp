// Delays, pause and resume, stop, and what an object's tween calls reach.
#include "platform/engine/visuals.h"
#include "tests/tween/tween_fixture.h"

namespace gb::test {
namespace {

// Checks the controls on a running tween: delay, pause, resume and stop, used through a Tween
// handle or for everything on an object at once. Most tests move x from 0 to 10 in 1 s on a linear
// curve, so the expected value can be read straight from the time that has counted. Later tests
// cover handles whose tween has ended, settings that come too late, and arguments that are
// refused.
TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
    GameObject& o = make("o");
    Tween t = tween::move_x(o, 10, 1).ease(Ease::Linear).delay(0.5);
    run(0.25);
    EXPECT_EQ(o.position().x, 0.0f);
    o.set_position({4, 0, 0});  // moved by someone else during the delay
    run(0.25);
    EXPECT_EQ(o.position().x, 4.0f);
    // Had the start been read when the tween was made, this halfway point would give 5 and not 7.
    run(0.5);
    EXPECT_NEAR(o.position().x, 7, kEps);  // from 4, halfway
    run(0.5);
    EXPECT_EQ(o.position().x, 10.0f);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, DelayComesOnceBeforeTheFirstLeg) {
    GameObject& o = make("o");
    tween::move_x(o, 10, 1).ease(Ease::Linear).delay(1).loop(LoopMode::Restart, 2);
    run(1.5);
    EXPECT_NEAR(o.position().x, 5, kEps);
    // At 2.5 s: 1 s of delay, one full leg and half of the second, so x is 5 again. A delay
    // repeated before each leg would still be holding the second one back.
    run(1.0);
    EXPECT_NEAR(o.position().x, 5, kEps);  // the second leg follows the first at once
    run(0.5);
    EXPECT_EQ(o.position().x, 10.0f);
    EXPECT_FALSE(tween::is_tweening(o));
}

TEST_F(TweenTest, CounterPulseRunsTwoScalesOneAfterTheOther) {
    // A pulse up, and a pulse back made at the same moment with a delay: the
    // second reads its start when the first has just reached 1.2.
    GameObject& o = make("counter");
    tween::scale(o, Vec2{1.2f, 1.2f}, 0.5).ease(Ease::Linear);
    tween::scale(o, Vec2{1, 1}, 0.5).ease(Ease::Linear).delay(0.5);
    run(0.5);
    EXPECT_NEAR(o.scale().x, 1.2f, kEps);
    // The second scale is now halfway from 1.2 to 1, hence 1.1. With a start read at creation it
    // would run from 1 to 1 and give 1 here.
    run(0.25);
    EXPECT_NEAR(o.scale().x, 1.1f, kEps);
    run(0.25);
    EXPECT_EQ(o.scale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, PauseKeepsThePlaceAndResumeGoesOnFromIt) {
    GameObject& o = make("o");
    Tween t = tween::move_x(o, 10, 1).ease(Ease::Linear);
    run(0.5);
    tween::pause(o);
    EXPECT_TRUE(t.paused());
    // Twice the tween's whole length passes while it is paused and none of it counts: after the
    // resume, 0.25 s takes x from 5 to 7.5.
    run(2);
    EXPECT_NEAR(o.position().x, 5, kEps);
    EXPECT_TRUE(tween::is_tweening(o));  // paused tweens count
    tween::resume(o);
    run(0.25);
    EXPECT_NEAR(o.position().x, 7.5f, kEps);
    run(0.25);
    EXPECT_EQ(o.position().x, 10.0f);
    EXPECT_FALSE(tween::is_tweening(o));
}

TEST_F(TweenTest, PauseHoldsTheDelayToo) {
    GameObject& o = make("o");
    Tween t = tween::move_x(o, 10, 1).ease(Ease::Linear).delay(0.5);
    run(0.25);
    t.pause();
    // Half of the delay is used up before the pause. The 5 s do not touch the other half, so the
    // move begins only 0.25 s after the resume.
    run(5);
    t.resume();
    run(0.25);
    EXPECT_EQ(o.position().x, 0.0f);
    run(0.5);
    EXPECT_NEAR(o.position().x, 5, kEps);
}

TEST_F(TweenTest, StopLeavesTheObjectWhereItIsAndCallsNothing) {
    GameObject& o = make("o");
    int done = 0;
    Tween t = tween::move_x(o, 10, 1).ease(Ease::Linear).on_complete([&] { ++done; });
    tween::scale(o, 2.0f, 1).ease(Ease::Linear);
    run(0.5);
    // Without the second argument, stop drops both tweens at their current values, x = 5 and scale
    // 1.5, and skips the completion call.
    tween::stop(o);
    EXPECT_FALSE(tween::is_tweening(o));
    EXPECT_FALSE(t.active());
    run(1);
    EXPECT_NEAR(o.position().x, 5, kEps);
    EXPECT_NEAR(o.scale().x, 1.5f, kEps);
    EXPECT_EQ(done, 0);
}

// A loop setting, the seconds to run before the stop, and the x where the stop must land. A count
// of -1 is endless. Two counted ping-pong legs stopped at 0.5 s land on 0, the end of leg two,
// although leg one is heading for 10. An endless one stopped at 2.5 s is in its third leg, going
// out, and lands on 10; at 1.5 s it is coming back and lands on 0.
struct StopCompleteCase {
    const char* name;
    LoopMode mode;
    int count;
    double run_first;
    float end_x;
};

// Stopping with complete = true lands on the end of the last leg, or of the
// leg under way for an endless loop, and makes the completion call once.
// clang-format off
const StopCompleteCase kStopCases[] = {
    {"Once", LoopMode::None, 1, 0.5, 10},
    {"BeforeItStarted", LoopMode::None, 1, 0, 10},
    {"CountedPingPongEndsOnItsLastLeg", LoopMode::PingPong, 2, 0.5, 0},
    {"EndlessPingPongGoingOut", LoopMode::PingPong, -1, 2.5, 10},
    {"EndlessPingPongComingBack", LoopMode::PingPong, -1, 1.5, 0},
};
// clang-format on

void PrintTo(const StopCompleteCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenStopTest : public TweenTest, public ::testing::WithParamInterface<StopCompleteCase> {};

TEST_P(TweenStopTest, SetsTheEndAndCompletesOnce) {
    const StopCompleteCase& c = GetParam();
    GameObject& o = make("o");
    int done = 0;
    // No case ends at -1, so a call that was never made cannot pass for one that saw x = 0.
    float x_when_done = -1;
    Tween t = tween::move_x(o, 10, 1).loop(c.mode, c.count).on_complete([&] {
        ++done;
        x_when_done = o.position().x;
    });
    run(c.run_first);
    tween::stop(o, true);
    EXPECT_EQ(o.position().x, c.end_x);
    EXPECT_EQ(x_when_done, c.end_x);
    EXPECT_FALSE(t.active());
    // Time for a tween that was not really stopped to move the object again or to complete a
    // second time.
    run(2);
    EXPECT_EQ(o.position().x, c.end_x);
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Stops, TweenStopTest, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ObjectCallsReachComponentTweensAndNoOtherObject) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    auto& image = a.add<UiImage>();
    // Starts the fill away from its target of 1, so that a tween that ignored the pause would show
    // 0.5 after half a second.
    image.fill_amount = 0;
    tween::fill(image, 1, 1).ease(Ease::Linear);
    tween::move_x(b, 10, 1).ease(Ease::Linear);
    EXPECT_TRUE(tween::is_tweening(a));
    tween::pause(a);
    run(0.5);
    EXPECT_EQ(image.fill_amount, 0.0f);
    EXPECT_NEAR(b.position().x, 5, kEps);
    tween::stop(a);
    EXPECT_FALSE(tween::is_tweening(a));
    EXPECT_TRUE(tween::is_tweening(b));
    EXPECT_EQ(tweens.active_count(), 1u);
}

TEST_F(TweenTest, HandleOfAnEndedTweenIsInert) {
    GameObject& o = make("o");
    Tween t = tween::move_x(o, 10, 0.1);
    run(0.2);
    ASSERT_FALSE(t.active());
    Tween next = tween::move_y(o, 5, 1).ease(Ease::Linear);  // may reuse the ended tween's storage
    // None of these calls may reach next. A delay or pause that did would hold y at 0, and the
    // stop with completion would put it at 5; the check below expects 2.5, an undisturbed halfway
    // point.
    t.ease(Ease::InBack).delay(3).pause();
    t.stop(true);
    EXPECT_TRUE(next.active());
    EXPECT_FALSE(next.paused());
    run(0.5);
    EXPECT_NEAR(o.position().y, 2.5f, kEps);
    // A default-made handle refers to no tween; stopping it does nothing.
    Tween none;
    none.stop();
    EXPECT_FALSE(none.active());
}

TEST_F(TweenTest, SettingsThatShapeTheStartAreRefusedOnceItRuns) {
    GameObject& o = make("o");
    Tween t = tween::move_x(o, 10, 1);
    // One frame is enough to start the tween. After that its delay, speed and direction are fixed
    // and raise logic_error, while the curve may still be changed.
    world.step(kFrame);
    EXPECT_THROW(t.delay(1), std::logic_error);
    EXPECT_THROW(t.speed_based(), std::logic_error);
    EXPECT_THROW(t.from(), std::logic_error);
    EXPECT_NO_THROW(t.ease(Ease::InSine));
}

TEST_F(TweenTest, BadArgumentsAreClearErrors) {
    GameObject& o = make("o");
    EXPECT_THROW(tween::move_x(o, 1, -1), std::invalid_argument);
    EXPECT_THROW(tween::move_x(o, 1, 1).delay(-0.5), std::invalid_argument);
    // With speed_based the last argument is a speed, not a time, and at speed zero the target
    // would never be reached.
    EXPECT_THROW(tween::move_x(o, 1, 0).speed_based(), std::invalid_argument);
    EXPECT_THROW(tween::path(o, std::span<const Vec3>{}, 1), std::invalid_argument);
    EXPECT_THROW(tween::jump(o, {1, 0, 0}, 1, -1, 1), std::invalid_argument);
    EXPECT_THROW(tween::path(o, {Vec3{1, 0, 0}}, 1).from(), std::invalid_argument);
    // A component that was never added to an object, so the tween would have no owner.
    UiImage loose;
    EXPECT_THROW(tween::fill(loose, 1, 1), std::invalid_argument);
    GameObject& gone = make("gone");
    auto keep = gone.shared_from_this();  // the memory stays readable; the object is destroyed
    world.destroy_now(gone);
    EXPECT_THROW(tween::move(gone, {1, 0, 0}, 1), std::invalid_argument);
}

TEST(TweenWithoutSystem, NamesWhatIsMissing) {
    ScriptRegistry registry;
    // No system is added to this world, so nothing could advance a tween. The call must throw at
    // once, naming both the missing system and the object.
    World world(registry);
    GameObject& o = world.create("lonely");
    try {
        tween::move(o, {1, 1, 0}, 1);
        FAIL() << "tweened without a TweenSystem";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("TweenSystem"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("lonely"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace gb::test
