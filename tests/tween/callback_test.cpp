// Completion and step calls: by callable and by method name, exactly once,
// after the end value is set; errors in them; and tweens whose object or
// component goes away.
#include <memory>

#include "platform/engine/visuals.h"
#include "tests/tween/tween_fixture.h"

namespace gb::test {
namespace {

// Checks when completion and step calls are made, what a throwing one does, and what happens when
// calls start, stop or destroy things. Tests set up tweens through the fixture, advance time with
// run and compare call counts, values and errors. A failure in a method bound by name is counted
// in world.script_errors(), while a throwing callable is counted in tweens.errors(). The
// parameterised test near the end puts one set of tweens through four ways of destroying what they
// act on.
TEST_F(TweenTest, CompletionByCallableRunsOnceAfterTheExactEnd) {
    GameObject& o = make("o");
    int done = 0;
    Vec3 seen{};
    tween::move_local(o, {0.1f, -50, 0.3f}, 0.2).ease(Ease::OutElastic).on_complete([&] {
        ++done;
        seen = o.position();
    });
    // Stops one frame short of the end, so a call made a frame early shows up here; the next run
    // supplies the missing frame.
    run(0.2 - kFrame);
    EXPECT_EQ(done, 0);
    run(kFrame);
    EXPECT_EQ(done, 1);
    // The copy was taken inside the callback, so equality shows that the target was already
    // written when the call came, not merely by the end of the frame.
    EXPECT_EQ(seen, (Vec3{0.1f, -50, 0.3f}));
    run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CompletionByMethodNameRunsOnceAfterTheExactEnd) {
    GameObject& o = make("star");
    auto& listener = o.add<Listener>();
    tween::move_local(o, {0, -50, 0}, 0.2).ease(Ease::InOutBack).on_complete(listener, "Done");
    run(1);
    EXPECT_EQ(listener.done, 1);
    EXPECT_EQ(listener.position_when_done, (Vec3{0, -50, 0}));
    // The world catches what a script method throws, so a failing call would show up only in this
    // counter.
    EXPECT_EQ(world.script_errors(), 0);
}

TEST_F(TweenTest, StepCallsByNameCountEveryLeg) {
    GameObject& o = make("o");
    auto& listener = o.add<Listener>();
    tween::scale(o, Vec2{0.9f, 1}, 0.3)
        .loop(LoopMode::PingPong, 4)
        .on_step(listener, "Step")
        .on_complete(listener, "Done");
    // At 0.9 s three of the four 0.3 s legs have ended: three step calls and no completion. The
    // last 0.3 s brings the fourth step call and the completion as well.
    run(0.9);
    EXPECT_EQ(listener.steps, 3);
    EXPECT_EQ(listener.done, 0);
    run(0.3);
    EXPECT_EQ(listener.steps, 4);
    EXPECT_EQ(listener.done, 1);
}

TEST_F(TweenTest, UnknownMethodNameIsRefusedAtOnce) {
    GameObject& o = make("o");
    auto& listener = o.add<Listener>();
    Tween t = tween::move_x(o, 1, 1);
    try {
        // No frame has run yet: the name is looked up when the call is bound, so a misspelling
        // fails where it was written and not when the tween ends.
        t.on_complete(listener, "Dnoe");
        FAIL() << "an unknown method was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Dnoe"), std::string::npos) << e.what();
    }
}

TEST_F(TweenTest, ThrowingMethodIsReportedAsAScriptError) {
    GameObject& o = make("o");
    auto& listener = o.add<Listener>();
    tween::move_x(o, 1, 0.1).on_complete(listener, "Fail");
    run(0.2);
    // The exception does not escape run; it ends up as one script error whose text is kept.
    EXPECT_EQ(world.script_errors(), 1);
    EXPECT_NE(world.last_script_error().find("listener failed"), std::string::npos)
        << world.last_script_error();
}

TEST_F(TweenTest, ThrowingCallableIsCountedAndOthersGoOn) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    tween::move_x(a, 1, 0.1).on_complete([] { throw std::runtime_error("callable failed"); });
    tween::move_x(b, 1, 0.5).ease(Ease::Linear);
    // The callable on a throws at about 0.1 s. At 0.25 s b is halfway through its 0.5 s, so x =
    // 0.5 shows that it kept moving afterwards.
    run(0.25);
    EXPECT_EQ(tweens.errors(), 1);
    EXPECT_NE(tweens.last_error().find("callable failed"), std::string::npos) << tweens.last_error();
    EXPECT_NE(tweens.last_error().find("\"a\""), std::string::npos) << tweens.last_error();
    EXPECT_NEAR(b.position().x, 0.5f, kEps);
}

TEST_F(TweenTest, CompletionOfADestroyedScriptIsSkipped) {
    GameObject& target = make("target");
    GameObject& caller = make("caller");
    auto& listener = caller.add<Listener>();
    tween::move_x(target, 1, 0.5).on_complete(listener, "Done");
    // Only the listener's object goes. The tween belongs to target, so it still runs to x = 1 and
    // just the call is dropped.
    world.destroy(caller);
    run(1);
    EXPECT_FALSE(tween::is_tweening(target));
    EXPECT_EQ(target.position().x, 1.0f);
    EXPECT_EQ(world.script_errors(), 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject) {
    GameObject& o = make("o");
    int second_done = 0;
    tween::move_x(o, 5, 0.5).ease(Ease::Linear).on_complete([&] {
        tween::move_x(o, 0, 0.5).ease(Ease::Linear).on_complete([&] { ++second_done; });
    });
    run(0.5);
    // Still exactly 5, so the tween started inside the callback has not moved the object yet.
    // After 0.25 s it is halfway from 5 back to 0, which gives 2.5.
    EXPECT_EQ(o.position().x, 5.0f);
    EXPECT_TRUE(tween::is_tweening(o));
    run(0.25);
    EXPECT_NEAR(o.position().x, 2.5f, kEps);
    run(0.25);
    EXPECT_EQ(o.position().x, 0.0f);
    EXPECT_EQ(second_done, 1);
}

TEST_F(TweenTest, StepCallMayReplaceTheRunningTween) {
    // The jelly wobble: when the first scale's leg ends, a second scale takes
    // over and the first one is stopped from inside its own step call.
    GameObject& o = make("jelly");
    // Declared ahead of the assignment so that the callable can capture it by reference. The
    // handle is filled in before any frame runs, so the step call finds a valid one.
    Tween first;
    int second_legs = 0;
    first = tween::scale(o, Vec2{0.9f, 1}, 0.3).ease(Ease::Linear).loop(LoopMode::PingPong).on_step([&] {
        first.stop();
        tween::scale(o, Vec2{1, 0.9f}, 0.8).ease(Ease::Linear).loop(LoopMode::PingPong).on_step([&] {
            ++second_legs;
        });
    });
    run(0.3);
    EXPECT_FALSE(first.active());
    EXPECT_NEAR(o.scale().x, 0.9f, kEps);
    // The second scale starts from (0.9, 1), where the first one stopped, and after its own 0.8 s
    // leg stands at (1, 0.9).
    run(0.8);
    EXPECT_NEAR(o.scale().x, 1, kEps);
    EXPECT_NEAR(o.scale().y, 0.9f, kEps);
    EXPECT_EQ(second_legs, 1);
    EXPECT_EQ(tweens.active_count(), 1u);
}

// One way to take the tweened thing away. Every function receives all the parties and destroys
// just one; the lambdas capture nothing, which lets them convert to this plain pointer.
struct DestroyCase {
    const char* name;
    // Destroys the tweened thing (object, its parent or the component) mid-way.
    void (*destroy)(World&, GameObject& parent, GameObject& obj, UiImage& image);
};

// clang-format off
const DestroyCase kDestroyCases[] = {
    {"Object", [](World& w, GameObject&, GameObject& o, UiImage&) { w.destroy(o); }},
    {"ObjectAtOnce", [](World& w, GameObject&, GameObject& o, UiImage&) { w.destroy_now(o); }},
    {"Parent", [](World& w, GameObject& p, GameObject&, UiImage&) { w.destroy(p); }},
    {"Component", [](World& w, GameObject&, GameObject&, UiImage& i) { w.destroy(i); }},
};
// clang-format on

void PrintTo(const DestroyCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the shared fixture to a test parameter, so each case starts with a fresh world.
class TweenDestroyTest : public TweenTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TweenDestroyTest, TweenEndsSilentlyAndLetsGoOfItsCallable) {
    GameObject& parent = make("parent");
    GameObject& o = make("o", {}, &parent);
    auto& image = o.add<UiImage>();
    auto& listener = make("caller").add<Listener>();
    auto token = std::make_shared<int>(0);  // held by the callable while it lives
    std::weak_ptr<int> held = token;
    // The lambda holds a copy of token. Once the test resets its own, the tween's callable is the
    // sole owner, and held expires exactly when that callable is destroyed.
    tween::fill(image, 0, 1).on_complete([token] { ++*token; });
    tween::move_x(o, 3, 1).on_complete(listener, "Done");
    Tween endless = tween::rotate(o, 90, 0.5).loop(LoopMode::PingPong).on_step(listener, "Step");
    token.reset();
    // Shorter than any of the legs (0.5 s and 1 s), so no call has been made when the destruction
    // happens.
    run(0.25);
    const int steps_before = listener.steps;
    GetParam().destroy(world, parent, o, image);
    run(2);
    EXPECT_TRUE(held.expired()) << "the callable outlived its tween";
    // Destroying the image ends only the fill. The move belongs to the object and finishes within
    // the next 2 s, so Done arrives once; in the other cases the object itself is gone. Wrapping
    // one side in std::string compares the text, not the pointers.
    EXPECT_EQ(listener.done, GetParam().name == std::string("Component") ? 1 : 0);
    if (GetParam().name != std::string("Component")) {
        EXPECT_EQ(listener.steps, steps_before);
        EXPECT_FALSE(endless.active());
        EXPECT_EQ(tweens.active_count(), 0u);
    } else {
        EXPECT_TRUE(endless.active());  // the object's own tweens go on
    }
    EXPECT_EQ(world.script_errors(), 0);
    EXPECT_EQ(tweens.errors(), 0);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Targets, TweenDestroyTest, ::testing::ValuesIn(kDestroyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletionThatDestroysItsObjectAtOnceIsSafe) {
    GameObject& o = make("o");
    int later = 0;
    // The object disappears in the middle of the animation step, from inside a call made by one of
    // its own tweens.
    tween::move_x(o, 1, 0.1).on_complete([&] { world.destroy_now(o); });
    tween::move_y(o, 1, 0.1).on_complete([&] { ++later; });  // same frame, after the object went
    run(0.5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(tweens.active_count(), 0u);
}

}  // namespace
}  // namespace gb::test
