// Delayed calls and messages by method name.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// Schedules script methods by name, steps the world a frame at a time, and checks on which frames
// the calls arrive; the later tests send messages by name and check who hears them. Kitchen holds
// one object with one Probe and remembers the frame at which scheduling starts, so results read as
// offsets from there. Probe records its pings, and its when_ping hook lets a test throw, remove
// scripts or send further messages from inside a call. Failures are read back through the world's
// error count and last error text.
struct Kitchen {
    Stage stage;
    GameObject& o = stage.world.create("o");
    Probe& p = stage.probe(o);
    uint64_t start = 0;

    // The first step gets the probe's start out of the way before anything is scheduled, and the
    // frame number after it becomes offset zero.
    Kitchen() {
        stage.world.step(kFrame);
        start = stage.world.frame();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) stage.world.step(kFrame);
    }
    // Makes recorded frame numbers relative: a ping during the first step of run() gives 1, not 0.
    std::vector<uint64_t> ping_offsets() const {
        std::vector<uint64_t> out;
        for (auto f : p.ping_frames) out.push_back(f - start);
        return out;
    }
};

struct InvokeCase {
    const char* name;
    std::function<void(Probe&)> schedule;
    std::vector<uint64_t> pings;  // frames after scheduling, within 100 frames
    // googletest finds this by argument-dependent lookup and prints the case name where it would
    // otherwise dump the struct's bytes.
    friend void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }
};

class Invoke : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(Invoke, CallsOnTheRightFrames) {
    Kitchen k;
    GetParam().schedule(k.p);
    k.run(100);
    EXPECT_EQ(k.ping_offsets(), GetParam().pings);
    EXPECT_EQ(k.stage.world.script_errors(), 0) << k.stage.world.last_script_error();
}

// The expected frames follow from 60 frames a second: 0.5 s is frame 30, and a repeat of 0.25 s
// adds 15 each time, giving 30, 45, 60, 75, 90, with the next at 105, beyond the 100 frames run. A
// repeat of 0 means every frame, so 1.6 s starts at 96 and goes on to 100. An empty list means
// that no ping may arrive at all.
INSTANTIATE_TEST_SUITE_P(
    Delays, Invoke,
    ::testing::Values(
        InvokeCase{"ZeroIsNextFrame", [](Probe& p) { p.invoke("Ping", 0); }, {1}},
        InvokeCase{"HalfSecond", [](Probe& p) { p.invoke("Ping", 0.5); }, {30}},
        InvokeCase{"OneSecond", [](Probe& p) { p.invoke("Ping", 1.0); }, {60}},
        InvokeCase{"TwoAtOnce", [](Probe& p) { p.invoke("Ping", 0.1), p.invoke("Ping", 0.1); }, {6, 6}},
        InvokeCase{
            "Repeating", [](Probe& p) { p.invoke_repeating("Ping", 0.5, 0.25); }, {30, 45, 60, 75, 90}},
        InvokeCase{"RepeatingEveryFrame",
                   [](Probe& p) { p.invoke_repeating("Ping", 1.6, 0); },
                   {96, 97, 98, 99, 100}},
        InvokeCase{"CancelledByName",
                   [](Probe& p) { p.invoke("Ping", 0.5), p.invoke("Add", 0.2), p.cancel_invoke("Ping"); },
                   {}},
        InvokeCase{
            "CancelledAll", [](Probe& p) { p.invoke_repeating("Ping", 0, 0.1), p.cancel_invoke(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Invoke, RepeatingKeepsToItsScheduleForAnHour) {
    Kitchen k;
    k.p.invoke_repeating("Ping", 0.1, 0.1);  // 0.1 s is not exact in binary; 6 frames every time
    // 216000 frames are 3600 s at 60 a second, and one call per 6 frames makes 36000. Adding up a
    // rounded interval that many times could push a call onto a neighbouring frame.
    k.run(216000);
    ASSERT_EQ(k.p.ping_frames.size(), 36000u);
    std::vector<uint64_t> offsets = k.ping_offsets();
    // ASSERT stops at the first call that is off, so one drift does not print thousands of
    // failures.
    for (size_t i = 0; i < offsets.size(); ++i) ASSERT_EQ(offsets[i], 6 * (i + 1)) << "call " << i;
}

TEST(Invoke, IsInvokingUntilItRunsOrIsCancelled) {
    Kitchen k;
    k.p.invoke("Ping", 0.5);
    k.p.invoke_repeating("Add", 0.1, 0.1);
    EXPECT_TRUE(k.p.is_invoking("Ping"));
    EXPECT_TRUE(k.p.is_invoking("Add"));
    EXPECT_FALSE(k.p.is_invoking("Nope"));
    // Ping is due on exactly the 30th frame, so this is the shortest run after which it must be
    // gone from the schedule.
    k.run(30);
    EXPECT_FALSE(k.p.is_invoking("Ping"));  // ran once and is done
    EXPECT_TRUE(k.p.is_invoking("Add"));    // repeats until cancelled
    k.p.cancel_invoke("Add");
    EXPECT_FALSE(k.p.is_invoking("Add"));
    int total = k.p.total;
    k.run(30);
    EXPECT_EQ(k.p.total, total);
    EXPECT_EQ(k.p.pings, 1);
}

TEST(Invoke, IntMethodGetsZero) {
    Kitchen k;
    // Clears the created, shown and first-frame notes so that the comparison below sees one frame
    // only.
    k.stage.log.take();
    k.p.invoke("Add", 0);
    k.run(1);
    EXPECT_EQ(k.stage.log.take(), "o:frame o:add0");  // delayed calls come after the frame calls
}

TEST(Invoke, UnknownMethodIsReported) {
    Kitchen k;
    k.p.invoke("Bake", 0.1);
    // 0.1 s is 6 frames, so the run ends on the frame the call is due. The error text names the
    // class, the object and the missing method.
    k.run(6);
    EXPECT_EQ(k.stage.world.script_errors(), 1);
    EXPECT_EQ(k.stage.world.last_script_error(), "Probe.invoke on \"o\": no method \"Bake\"");
    k.run(10);
    EXPECT_EQ(k.stage.world.script_errors(), 1);  // reported once, not every frame
}

TEST(Invoke, ThrowingMethodIsReported) {
    Kitchen k;
    k.p.when_ping = [](Probe&) { throw std::runtime_error("burnt"); };
    k.p.invoke_repeating("Ping", 0, 0.5);
    // A delay of 0 runs on frame 1, and the repeat falls on frame 30. The two runs cover 31
    // frames, which gives 2 pings, and a call that throws is counted too.
    k.run(1);
    EXPECT_EQ(k.stage.world.script_errors(), 1);
    EXPECT_EQ(k.stage.world.last_script_error(), "Probe.Ping on \"o\": burnt");
    k.run(30);
    EXPECT_EQ(k.p.pings, 2);  // a failing call does not cancel the repeat
}

TEST(Invoke, EndsWithItsObject) {
    Kitchen k;
    k.p.invoke_repeating("Ping", 0, 0.1);  // frames 1, 6, 12, ...: the repeat keeps to its schedule
    // Stops after frame 11, with pings on 1 and 6, so the next one is due on 12, the very frame in
    // which the object goes away.
    k.run(11);
    EXPECT_EQ(k.p.pings, 2);
    // A shared pointer keeps the probe readable after its object is gone; k.p and k.o must not be
    // used after that step.
    auto keep = std::static_pointer_cast<Probe>(k.p.shared_from_this());
    k.stage.world.destroy(k.o);
    k.run(1);  // the object is still there for this frame's call
    EXPECT_EQ(keep->pings, 3);
    EXPECT_TRUE(keep->destroyed());
    EXPECT_FALSE(keep->is_invoking("Ping"));
    // Sixty more frames would bring about ten more pings if the repeat had outlived the object.
    k.run(60);
    EXPECT_EQ(keep->pings, 3);
}

// ---------------------------------------------------------------- messages

TEST(Message, CallsEveryScriptThatBindsTheMethod) {
    Kitchen k;
    auto& echo = k.o.add<Echo>();
    // The result is the number of scripts called: both bind Ping, while Add reaches the Probe
    // alone.
    EXPECT_EQ(k.stage.world.send_message(k.o, "Ping"), 2);
    EXPECT_EQ(k.p.pings, 1);
    EXPECT_EQ(echo.pings, 1);
    EXPECT_EQ(k.stage.world.send_message(k.o, "Add", 5), 1);
    EXPECT_EQ(k.p.total, 5);
    EXPECT_EQ(k.stage.world.script_errors(), 0);
}

// Those there when a message goes out hear it, whatever a handler does on the way.
TEST(Message, GoesToTheScriptsThereWhenItIsSent) {
    Kitchen k;
    auto& echo = k.o.add<Echo>();
    auto& far = k.stage.world.create("far");
    for (int i = 0; i < 3; ++i) far.add<Echo>();  // more listeners than the outer message has
    k.p.when_ping = [&](Probe&) {
        EXPECT_EQ(k.stage.world.send_message(far, "Ping"), 3);  // one message inside another
        k.o.add<Echo>();                                         // too late for this one
    };
    EXPECT_EQ(k.stage.world.send_message(k.o, "Ping"), 2);
    EXPECT_EQ(echo.pings, 1);
    for (auto* e : far.get_all<Echo>()) EXPECT_EQ(e->pings, 1);
    // back() is the Echo added during the message. It has heard nothing, and the count returned
    // above stays at 2.
    EXPECT_EQ(k.o.get_all<Echo>().back()->pings, 0);
    EXPECT_EQ(k.stage.world.script_errors(), 0) << k.stage.world.last_script_error();
}

TEST(Message, ScriptRemovedByAnEarlierHandlerIsSkipped) {
    Kitchen k;
    k.o.add<Echo>();
    // Holding the component here lets the test read it after the handler has removed it from the
    // object.
    std::shared_ptr<Component> echo = k.o.components().back();
    k.p.when_ping = [&](Probe&) { k.o.remove_component(*echo); };
    // The Probe was added first and hears the message first, so Echo is gone before its turn and
    // is left out of the count.
    EXPECT_EQ(k.stage.world.send_message(k.o, "Ping"), 1);
    EXPECT_EQ(static_cast<Echo&>(*echo).pings, 0);
    EXPECT_TRUE(echo->destroyed());
}

TEST(Message, UnknownMethodIsReported) {
    Kitchen k;
    // The child has no script, but its parent has one that binds Ping. A message does not climb to
    // the parent, so the parent's count stays 0.
    auto& child = k.stage.world.create("child", &k.o);
    EXPECT_EQ(k.stage.world.send_message(child, "Ping"), 0);
    EXPECT_EQ(k.stage.world.script_errors(), 1);
    EXPECT_EQ(k.stage.world.last_script_error(),
              "send_message: no script on \"o/child\" has a method \"Ping\"");
    EXPECT_EQ(k.p.pings, 0);
}

TEST(Message, CallByNameOnOneScript) {
    Kitchen k;
    EXPECT_TRUE(k.p.call("Add", 3));
    EXPECT_TRUE(k.p.call("Ping"));
    // A name the script does not bind gives false, and the counters checked below do not move.
    EXPECT_FALSE(k.p.call("Bake"));
    EXPECT_EQ(k.p.total, 3);
    EXPECT_EQ(k.p.pings, 1);
}

}  // namespace
}  // namespace gb::test
