// Timed sequences: waits counted in frames of the fixed 1/60 s step, nested
// sequences, ending with the object, stopping when hidden or asked, errors.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// A script whose Task methods are coroutines, each showing one behaviour. A "never" note marks a
// point that must not be reached; it would spoil the exact journal comparison in the tests.
class Timer : public Script {
public:
    static void describe(Describe<Timer>& d) {
        d.method("Countdown", &Timer::Countdown).method("CountdownFrom", &Timer::CountdownFrom);
    }

    // Shared by all sequences of the script, so entries from several of them are mixed in the
    // order they woke.
    std::vector<uint64_t> woke;  // frames on which a wait ended
    bool flag = false;
    // Filled in by the test once start_sequence has returned, so a sequence can read it only after
    // its first wait.
    int my_id = 0;

    // Gives 0 when the script has no owner, and checks that before asking for the world.
    uint64_t now() const { return owner() ? world().frame() : 0; }

    Task wait_once(double seconds) {
        co_await wait(seconds);
        woke.push_back(now());
    }
    // Each wait begins on the frame where the last one ended, so a rounding error of one frame
    // would add up over the repeats.
    Task wait_many(double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait(seconds);
            woke.push_back(now());
        }
    }
    // With 0 frames the loop is skipped and the note comes without suspending. The word is taken
    // by value because the coroutine outlives the call, and a reference to a temporary would
    // dangle after the first wait.
    Task frames_then_note(int frames, std::string word) {
        for (int i = 0; i < frames; ++i) co_await next_frame();
        note(word);
    }
    Task wait_for_flag() {
        co_await until([this] { return flag; });
        woke.push_back(now());
    }
    Task nested() {
        note("outer-begin");
        co_await frames_then_note(2, "inner-end");
        note("outer-end");
        co_await frames_then_note(0, "empty-inner");  // finishes without waiting
        note("outer-done");
    }
    Task throws_after(int frames) {
        for (int i = 0; i < frames; ++i) co_await next_frame();
        throw std::runtime_error("the batter split");
    }
    // The inner exception surfaces at the co_await of the inner task. The next wait stands after
    // the handler because C++ does not allow co_await inside a catch block.
    Task catches_inner() {
        try {
            co_await throws_after(1);
        } catch (const std::exception& e) {
            note(std::string("caught:") + e.what());
        }
        co_await next_frame();
        note("carried-on");
    }
    // The guard lives in the coroutine's frame, so its word appears when that frame is destroyed,
    // even in the middle of a wait. 100 seconds is 6000 frames, far beyond what the tests using it
    // run.
    Task guarded_wait(std::string word) {
        Guard g{word};
        co_await wait(100);
        note("never");
    }
    Task guarded_nested() {
        Guard g{"outer-local-gone"};
        co_await guarded_wait("inner-local-gone");
        note("never");
    }
    // Stopping the running sequence cannot destroy its frame while code is executing in it. The
    // request is remembered and carried out at the next co_await.
    Task stops_itself() {
        Guard g{"stopper-gone"};
        co_await next_frame();
        stop_sequence(my_id);
        note("after-stop");  // runs on to its next co_await
        co_await next_frame();
        note("never");
    }
    Task stops_all() {
        co_await next_frame();
        stop_all_sequences();
        co_await next_frame();
        note("never");
    }
    // The stop comes before the first wait, while start_sequence is still on the call stack.
    Task stops_all_at_once() {
        Guard g{"first-step-gone"};
        stop_all_sequences();
        note("first-step-ran");
        co_await next_frame();
        note("never");
    }
    Task hides_at_once() {
        Guard g{"hider-gone"};
        game_object().set_active(false);
        co_await next_frame();
        note("never");
    }
    // After destroy_now the code is still running inside a method of the destroyed script, so the
    // script and the coroutine frame must last until the next suspension.
    Task destroys_own_object_now() {
        Guard g{"vanisher-gone"};
        co_await next_frame();
        world().destroy_now(game_object());
        note("after-destroy");
        co_await wait(1);
        note("never");
    }
    Task condition_throws() {
        // The explicit bool is needed: a lambda that only throws would be deduced to return void,
        // which cannot serve as a condition.
        co_await until([]() -> bool { throw std::runtime_error("no oven"); });
        note("never");
    }
    Task Countdown() { co_await frames_then_note(3, "countdown"); }
    Task CountdownFrom(int n) { co_await frames_then_note(n, "countdown" + std::to_string(n)); }
};

// One object "o" with a Timer. Members are initialised in order, and the comma expression
// registers the Timer class before adding the script.
struct Clock {
    Stage stage;
    GameObject& o = stage.world.create("o");
    Timer& t = (stage.registry.add<Timer>("Timer"), o.add<Timer>());

    Clock() { stage.world.step(kFrame); }  // a frame has passed: time and frame are not zero
    uint64_t frame() const { return stage.world.frame(); }
    // Steps the world directly instead of through Stage::frame, so journals in these tests carry
    // no "|" marks.
    void run(int n) {
        for (int i = 0; i < n; ++i) stage.world.step(kFrame);
    }
};

// ---------------------------------------------------------------- waits

struct WaitCase {
    double seconds;
    // Counted from the frame on which the sequence was started.
    uint64_t frames_later;
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << "wait(" << c.seconds << ")"; }
};

class Wait : public ::testing::TestWithParam<WaitCase> {};

// 200 frames outlast the longest case, 150, and a single entry shows that the wait ended once.
TEST_P(Wait, ResumesOnTheFirstFrameThatLate) {
    Clock c;
    uint64_t start = c.frame();
    c.t.start_sequence(c.t.wait_once(GetParam().seconds));
    c.run(200);
    ASSERT_EQ(c.t.woke.size(), 1u);
    EXPECT_EQ(c.t.woke[0] - start, GetParam().frames_later);
}

// A wait ends on the first whole frame at or after its time, and at least one frame later. 0.02 s
// is 1.2 frames and becomes 2; 0.51 s is 30.6 and becomes 31; 0.1 s is exactly 6 and must not slip
// to 7 through rounding.
INSTANTIATE_TEST_SUITE_P(Seconds, Wait,
                         ::testing::Values(WaitCase{0.0, 1},  // a wait of 0 lasts one frame
                                           WaitCase{-1.0, 1}, WaitCase{1.0 / 60, 1}, WaitCase{0.02, 2},
                                           WaitCase{0.1, 6}, WaitCase{0.5, 30}, WaitCase{0.51, 31},
                                           WaitCase{1.0, 60}, WaitCase{2.5, 150}));

// A long run makes the clock value large, where small rounding errors would show. 100 waits of 6
// frames end at frame 600, within the 700 that are run, and the single one-second wait brings the
// total to 101.
TEST(Wait, StaysExactAfterAnHourOfFrames) {
    Clock c;
    c.run(216000);  // one hour at 60 frames a second
    c.t.start_sequence(c.t.wait_many(0.1, 100));
    c.t.start_sequence(c.t.wait_once(1.0));
    uint64_t start = c.frame();
    c.run(700);
    ASSERT_EQ(c.t.woke.size(), 101u);
    std::vector<uint64_t> offsets;
    for (auto f : c.t.woke) offsets.push_back(f - start);
    // wait(1.0) lands on frame 60 between the tenth and eleventh 0.1 s wait.
    EXPECT_EQ(offsets[9], 60u);
    // Both entries are 60, so the test does not depend on which sequence wakes first. The eleventh
    // short wait is pushed to index 11, at 66.
    EXPECT_EQ(offsets[10], 60u);
    EXPECT_EQ(offsets[11], 66u);
    EXPECT_EQ(offsets.back(), 600u);
}

TEST(Wait, RepeatedWaitsNeverDrift) {
    Clock c;
    c.t.start_sequence(c.t.wait_many(0.05, 4000));  // 3 frames each, 0.05 is not exact in binary
    uint64_t start = c.frame();
    // Exactly 4000 times 3 frames with none to spare, so one late wait would already leave the
    // list short.
    c.run(12000);
    ASSERT_EQ(c.t.woke.size(), 4000u);
    for (size_t i = 0; i < c.t.woke.size(); ++i) ASSERT_EQ(c.t.woke[i] - start, 3 * (i + 1)) << "wait " << i;
}

TEST(Wait, NextFrameAndUntil) {
    Clock c;
    c.t.start_sequence(c.t.frames_then_note(1, "next"));
    EXPECT_EQ(c.stage.log.take(), "");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "next");

    c.t.start_sequence(c.t.wait_for_flag());
    c.run(5);
    EXPECT_TRUE(c.t.woke.empty());
    c.t.flag = true;
    // The flag changes between frames, so the sequence notices it on the next one.
    uint64_t set_at = c.frame();
    c.run(1);
    ASSERT_EQ(c.t.woke.size(), 1u);
    EXPECT_EQ(c.t.woke[0], set_at + 1);

    // A condition that already holds still waits for the next frame.
    c.t.start_sequence(c.t.wait_for_flag());
    EXPECT_EQ(c.t.woke.size(), 1u);
    c.run(1);
    ASSERT_EQ(c.t.woke.size(), 2u);
    EXPECT_EQ(c.t.woke[1], c.frame());
}

// Starting runs the outer task into the inner one, up to its first wait. On the second frame the
// inner task ends and everything left follows in that same step, since the empty inner task does
// not suspend.
TEST(Sequence, NestedTaskRunsToItsEndFirst) {
    Clock c;
    c.t.start_sequence(c.t.nested());
    EXPECT_EQ(c.stage.log.take(), "outer-begin");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "inner-end outer-end empty-inner outer-done");
    EXPECT_EQ(c.t.running_sequences(), 0u);
}

// Methods listed in describe can be started by name, and an unlisted name returns false. Calling a
// method that returns a Task also starts it as a sequence. The one counting from 2 ends a frame
// before the one counting 3.
TEST(Sequence, StartedByMethodName) {
    Clock c;
    EXPECT_TRUE(c.t.start_sequence("Countdown"));
    EXPECT_FALSE(c.t.start_sequence("Nope"));
    EXPECT_TRUE(c.t.call("CountdownFrom", 2));  // as a button or a delayed call would
    EXPECT_EQ(c.t.running_sequences(), 2u);
    c.run(2);
    EXPECT_EQ(c.stage.log.take(), "countdown2");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "countdown");
}

// ---------------------------------------------------------------- ending and stopping

TEST(Sequence, EndsWithItsObjectAndRunsLocalsDestructors) {
    Clock c;
    c.t.start_sequence(c.t.guarded_nested());
    c.run(1);
    c.stage.world.destroy(c.o);
    EXPECT_EQ(c.stage.log.take(), "");  // deferred: still there this frame
    c.run(1);
    // The awaited task's locals go before those of the task awaiting it, like scopes unwinding
    // from the inside out.
    EXPECT_EQ(c.stage.log.take(), "inner-local-gone outer-local-gone");
    c.run(10);
    EXPECT_EQ(c.stage.log.take(), "");
}

// Hiding destroys the waiting sequences at once, without a frame passing. Five frames after
// showing the object again would be enough for the 3-frame sequence to finish if it had only been
// paused.
TEST(Sequence, StopsWhenHiddenAndStaysStopped) {
    Clock c;
    c.t.start_sequence(c.t.guarded_wait("local-gone"));
    c.t.start_sequence(c.t.frames_then_note(3, "never"));
    c.o.set_active(false);
    EXPECT_EQ(c.stage.log.take(), "local-gone");
    EXPECT_EQ(c.t.running_sequences(), 0u);
    c.o.set_active(true);
    c.run(5);
    EXPECT_EQ(c.stage.log.take(), "");
}

TEST(Sequence, StopsWhenItsScriptIsDisabled) {
    Clock c;
    c.t.start_sequence(c.t.guarded_wait("local-gone"));
    c.t.set_enabled(false);
    EXPECT_EQ(c.stage.log.take(), "local-gone");
}

TEST(Sequence, StopSequenceFromInside) {
    Clock c;
    // The id is stored before any frame runs, in time for the sequence to read it when it first
    // wakes.
    c.t.my_id = c.t.start_sequence(c.t.stops_itself());
    int other = c.t.start_sequence(c.t.frames_then_note(2, "other-ran"));
    EXPECT_NE(c.t.my_id, other);
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "after-stop stopper-gone");
    c.run(3);
    EXPECT_EQ(c.stage.log.take(), "other-ran");  // the other sequence was left alone
}

// The waiting sequence is destroyed inside the stop call itself, while the caller lasts until its
// own next co_await.
TEST(Sequence, StopAllFromInside) {
    Clock c;
    c.t.start_sequence(c.t.stops_all());
    c.t.start_sequence(c.t.guarded_wait("waiter-gone"));
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "waiter-gone");
    c.run(3);
    EXPECT_EQ(c.stage.log.take(), "");
    EXPECT_EQ(c.t.running_sequences(), 0u);
}

TEST(Sequence, StopSequenceFromOutside) {
    Clock c;
    int id = c.t.start_sequence(c.t.guarded_wait("local-gone"));
    c.t.start_sequence(c.t.frames_then_note(1, "kept"));
    c.t.stop_sequence(id);
    EXPECT_EQ(c.stage.log.take(), "local-gone");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "kept");
}

// A sequence that stops, hides or destroys its own script in its very first
// step (before any wait) keeps its frame until it suspends.
struct FirstStepCase {
    const char* name;
    Task (Timer::*make)();
    const char* expect;
    friend void PrintTo(const FirstStepCase& c, std::ostream* os) { *os << c.name; }
};

class FirstStep : public ::testing::TestWithParam<FirstStepCase> {};

TEST_P(FirstStep, EndsCleanly) {
    Clock c;
    // The id is nonzero although the sequence has already ended by the time the call returns; 0 is
    // reserved for a refused start.
    int id = c.t.start_sequence((c.t.*GetParam().make)());
    EXPECT_NE(id, 0);
    EXPECT_EQ(c.stage.log.take(), GetParam().expect);
    EXPECT_EQ(c.t.running_sequences(), 0u);
    c.run(3);
    EXPECT_EQ(c.stage.log.take(), "");
    EXPECT_EQ(c.stage.world.script_errors(), 0) << c.stage.world.last_script_error();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FirstStep,
    ::testing::Values(FirstStepCase{"StopsAll", &Timer::stops_all_at_once, "first-step-ran first-step-gone"},
                      FirstStepCase{"HidesItsObject", &Timer::hides_at_once, "hider-gone"}),
    [](const auto& info) { return std::string(info.param.name); });

// After the first run the references in Clock point at a destroyed object, so only the handle and
// the stage are used. 70 frames outlast the 60 of the abandoned one-second wait, which must not
// wake.
TEST(Sequence, DestroyingItsOwnObjectAtOnceThenWaiting) {
    Clock c;
    Ref<GameObject> handle = c.o.ref();
    c.t.start_sequence(c.t.destroys_own_object_now());
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "after-destroy vanisher-gone");
    EXPECT_FALSE(handle);
    c.run(70);
    EXPECT_EQ(c.stage.log.take(), "");
    EXPECT_EQ(c.stage.world.script_errors(), 0) << c.stage.world.last_script_error();
}

// ---------------------------------------------------------------- errors

TEST(Sequence, ExceptionIsReportedAndTheGameGoesOn) {
    Clock c;
    c.t.start_sequence(c.t.throws_after(2));
    // A second sequence on the same script shows that only the one that threw is ended.
    c.t.start_sequence(c.t.frames_then_note(4, "still-running"));
    c.run(2);
    EXPECT_EQ(c.stage.world.script_errors(), 1);
    EXPECT_EQ(c.stage.world.last_script_error(), "Timer.sequence on \"o\": the batter split");
    EXPECT_EQ(c.t.running_sequences(), 1u);
    c.run(2);
    EXPECT_EQ(c.stage.log.take(), "still-running");
}

// The exception occurs inside start_sequence, which reports it to the world instead of passing it
// to the caller.
TEST(Sequence, ExceptionInTheFirstStepIsReported) {
    Clock c;
    c.t.start_sequence(c.t.throws_after(0));
    EXPECT_EQ(c.stage.world.script_errors(), 1);
    EXPECT_EQ(c.t.running_sequences(), 0u);
}

// An exception caught by the awaiting sequence is not reported as a script error, and that
// sequence can go on waiting afterwards.
TEST(Sequence, NestedExceptionReachesTheAwaitingSequence) {
    Clock c;
    c.t.start_sequence(c.t.catches_inner());
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "caught:the batter split");
    c.run(1);
    EXPECT_EQ(c.stage.log.take(), "carried-on");
    EXPECT_EQ(c.stage.world.script_errors(), 0);
}

// The condition is run by the engine between steps, so its error is reported under its own label.
// Two frames but one error show that the sequence was dropped after the first throw.
TEST(Sequence, ThrowingConditionIsReported) {
    Clock c;
    c.t.start_sequence(c.t.condition_throws());
    c.run(2);
    EXPECT_EQ(c.stage.world.script_errors(), 1);
    EXPECT_EQ(c.stage.world.last_script_error(), "Timer.sequence condition on \"o\": no oven");
    EXPECT_EQ(c.t.running_sequences(), 0u);
    EXPECT_EQ(c.stage.log.take(), "");
}

// The refusal returns 0 and is recorded as a script error. Showing the object again does not
// revive the task, so it was dropped and not queued.
TEST(Sequence, RefusedOnAHiddenObject) {
    Clock c;
    c.o.set_active(false);
    EXPECT_EQ(c.t.start_sequence(c.t.frames_then_note(1, "never")), 0);
    EXPECT_EQ(c.stage.world.script_errors(), 1);
    EXPECT_EQ(c.stage.world.last_script_error(), "Timer.start_sequence on \"o\": its object is hidden");
    c.o.set_active(true);
    c.run(3);
    EXPECT_EQ(c.stage.log.take(), "");
}

}  // namespace
}  // namespace gb::test
