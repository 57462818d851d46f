// Destroying objects: deferred to the end of the frame or at once, after a
// delay, from the object's own code; handles read empty afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// Destroys objects in different ways and compares the journal, the handles and the world's lookups
// before and after. A deferred destroy leaves the object in place until the scripts have had their
// frame calls; an immediate one gives the last calls on the spot. The first tests destroy from
// outside or from another object, one lets a whole world go out of scope, and the last group has a
// script destroy its own object. In the journal "|" marks the start of a frame, so the position of
// a note tells when the call came.
TEST(Destroy, DeferredObjectStaysUntilTheEndOfTheFrame) {
    Stage stage;
    auto& a = stage.world.create("a");
    auto& b = stage.world.create("b");
    auto& c = stage.world.create("c");
    Ref<GameObject> b_ref = b.ref();
    bool c_saw_b = false;
    stage.probe(a).when_frame = [&](Probe&) { stage.world.destroy(*stage.world.find("b")); };
    stage.probe(b);
    stage.probe(c).when_frame = [&](Probe&) { c_saw_b = stage.world.find("b") != nullptr; };
    stage.log.take();
    stage.frame();
    EXPECT_TRUE(c_saw_b);
    // b still gets its frame call; the sweep comes after every script ran.
    EXPECT_EQ(stage.log.take(), "| a:start b:start c:start a:frame b:frame c:frame b:hidden b:destroyed");
    EXPECT_FALSE(b_ref);
    EXPECT_EQ(stage.world.find("b"), nullptr);
    EXPECT_EQ(stage.world.roots().size(), 2u);
}

TEST(Destroy, NowIsImmediate) {
    Stage stage;
    auto& b = stage.world.create("b");
    auto& kid = stage.world.create("kid", &b);
    stage.probe(kid);
    // Destroying the parent takes the child along, and it is the child's handle that is watched,
    // since the probe sits there.
    Ref<GameObject> kid_ref = kid.ref();
    stage.log.take();
    stage.world.destroy_now(b);
    EXPECT_EQ(stage.log.take(), "kid:hidden kid:destroyed");
    EXPECT_FALSE(kid_ref);
    EXPECT_EQ(stage.world.find("b"), nullptr);
    EXPECT_TRUE(stage.world.roots().empty());
}

TEST(Destroy, TwiceGivesOneSetOfCalls) {
    Stage stage;
    auto& b = stage.world.create("b");
    stage.probe(b);
    stage.log.take();
    stage.world.destroy(b);
    stage.world.destroy(b);
    // The immediate call ends b before the frame, so both notes stand ahead of the bar, and the
    // deferred requests around it add no second set.
    stage.world.destroy_now(b);
    stage.world.destroy(b);
    stage.frame();
    EXPECT_EQ(stage.log.take(), "b:hidden b:destroyed |");
}

TEST(Destroy, AfterADelay) {
    Stage stage;
    auto& b = stage.world.create("b");
    stage.probe(b);
    stage.frame();
    Ref<GameObject> handle = b.ref();
    stage.world.destroy_after(b, 1.0);
    // 1.0 s is 60 frames: after 59 steps the handle must still be full, and after the 60th empty.
    // The test asks the handle, not b, because the reference would dangle.
    for (int i = 0; i < 59; ++i) stage.world.step(kFrame);
    EXPECT_TRUE(handle) << "gone early";
    stage.world.step(kFrame);
    EXPECT_FALSE(handle) << "not gone after 60 frames";
}

TEST(Destroy, HandlesReadEmptyAndRefuseCalls) {
    Stage stage;
    auto& b = stage.world.create("b");
    Probe& p = stage.probe(b);
    Ref<GameObject> obj = b.ref();
    Ref<Probe> script = b.get_ref<Probe>();
    // A handle converts to one of a base class and then compares equal to a fresh conversion of
    // the same script; both kinds empty together.
    Ref<Script> as_base = script;
    ASSERT_EQ(script.get(), &p);
    EXPECT_EQ(obj->name(), "b");
    EXPECT_TRUE(as_base == Ref<Script>(script));

    stage.world.destroy(b);
    stage.frame();
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(script.get(), nullptr);
    EXPECT_FALSE(as_base);
    EXPECT_TRUE(obj == nullptr);
    // An empty handle can be asked through get() or a comparison without harm, but going through
    // the arrow throws instead of reading a dead object.
    EXPECT_THROW((void)obj->name(), EmptyHandleError);
    EXPECT_THROW((void)script->pings, EmptyHandleError);
}

TEST(Destroy, WorldGoingAwayGivesLastCallsEvenIfTheyCreateObjects) {
    // Registry and log are declared before the world and outlive it, because scripts still write
    // their last calls while the world is being destroyed at the closing brace.
    ScriptRegistry registry;
    register_test_scripts(registry);
    Journal log;
    journal = &log;
    {
        World world(registry);
        for (const char* name : {"a", "b", "c", "d"}) {
            auto p = std::make_shared<Probe>();
            // Adds a new object while the world is letting go of the old ones. The remaining
            // probes must still get their calls once each, in the order they were created.
            p->when_destroyed = [&world](Probe& self) { world.create(self.who() + "_crumbs"); };
            world.create(name).add_component(p);
        }
        log.take();
    }
    // The global pointer must not keep the address of a local that is about to go away.
    journal = nullptr;
    EXPECT_EQ(log.take(),
              "a:hidden a:destroyed b:hidden b:destroyed c:hidden c:destroyed d:hidden d:destroyed");
}

// ---------------------------------------------------------------- from its own code

class Vanisher : public Script {
public:
    // Selects the call from which the script destroys its own object. DelayedCall goes through
    // invoke, Sequence through a coroutine.
    enum class From { Created, Start, Frame, Sequence, DelayedCall };
    static void describe(Describe<Vanisher>& d) { d.method("Vanish", &Vanisher::Vanish); }

    From from = From::Frame;
    bool now = false;

    void on_created() override {
        if (from == From::Created) Vanish();
    }
    void on_start() override {
        if (from == From::Start) Vanish();
        if (from == From::Sequence) start_sequence(later());
        if (from == From::DelayedCall) invoke("Vanish", 0.1);
    }
    void on_frame() override {
        note("frame");
        if (from == From::Frame) Vanish();
    }
    void on_destroyed() override { note("destroyed"); }

    // Control comes back here after the destroy, even an immediate one. The order of the two notes
    // tells the modes apart: "destroyed" stands before "vanish-returned" when now is set, after it
    // when deferred.
    void Vanish() {
        if (now)
            world().destroy_now(game_object());
        else
            world().destroy(game_object());
        note("vanish-returned");
    }
    // Started from on_start, it resumes after the frame call of the following frame. The second
    // wait must not resume, since the object is gone by then; a "never" in the journal would fail
    // the match.
    Task later() {
        co_await next_frame();
        Vanish();
        co_await next_frame();
        note("never");
    }
};

struct OwnCase {
    const char* name;
    Vanisher::From from;
    bool now;
    const char* expect;
    friend void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }
};

class DestroyFromOwnCode : public ::testing::TestWithParam<OwnCase> {};

TEST_P(DestroyFromOwnCode, EndsCleanly) {
    Stage stage;
    stage.registry.add<Vanisher>("Vanisher");
    auto& o = stage.world.create("o");
    // Hidden while the script is added, so on_created waits for set_active(true). The handle has
    // to be taken before that, because the CreatedNow case destroys the object inside that call.
    o.set_active(false);
    auto v = std::make_shared<Vanisher>();
    v->from = GetParam().from;
    v->now = GetParam().now;
    o.add_component(v);
    Ref<GameObject> handle = o.ref();
    o.set_active(true);
    // Ten frames give ten bars in each expected string, whatever is left of the object.
    stage.frames(10);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(v->destroyed());
    EXPECT_EQ(stage.world.find("o"), nullptr);
    EXPECT_EQ(stage.log.take(), GetParam().expect);
    EXPECT_EQ(stage.world.script_errors(), 0) << stage.world.last_script_error();
}

// With a deferred destroy from on_created or on_start the object still gets that frame's "frame"
// call before it goes. The delayed call is made during start on frame 1 and waits 0.1 s, or 6
// frames, so it lands on frame 7: seven "frame" notes, then three empty frames.
INSTANTIATE_TEST_SUITE_P(
    Script, DestroyFromOwnCode,
    ::testing::Values(
        OwnCase{"CreatedNow", Vanisher::From::Created, true, "destroyed vanish-returned | | | | | | | | | |"},
        OwnCase{"CreatedDeferred", Vanisher::From::Created, false,
                "vanish-returned | frame destroyed | | | | | | | | |"},
        OwnCase{"StartNow", Vanisher::From::Start, true, "| destroyed vanish-returned | | | | | | | | |"},
        OwnCase{"StartDeferred", Vanisher::From::Start, false,
                "| vanish-returned frame destroyed | | | | | | | | |"},
        OwnCase{"FrameNow", Vanisher::From::Frame, true,
                "| frame destroyed vanish-returned | | | | | | | | |"},
        OwnCase{"FrameDeferred", Vanisher::From::Frame, false,
                "| frame vanish-returned destroyed | | | | | | | | |"},
        OwnCase{"SequenceNow", Vanisher::From::Sequence, true,
                "| frame | frame destroyed vanish-returned | | | | | | | |"},
        OwnCase{"SequenceDeferred", Vanisher::From::Sequence, false,
                "| frame | frame vanish-returned destroyed | | | | | | | |"},
        OwnCase{"DelayedCallNow", Vanisher::From::DelayedCall, true,
                "| frame | frame | frame | frame | frame | frame | frame destroyed vanish-returned | | |"},
        OwnCase{"DelayedCallDeferred", Vanisher::From::DelayedCall, false,
                "| frame | frame | frame | frame | frame | frame | frame vanish-returned destroyed | | |"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::test
