/*
 * Plays animation states in small worlds and checks the poses they apply, the script events they
 * fire and how play, pause, hiding and copying affect them. Small builder functions make keys,
 * tracks and states, and the fixture puts those states on an object beside an EventLog script.
 * Playing a state just selects it; time passes when the world is stepped with an AnimationSystem
 * added, which moves the pose and calls the log's methods. Tests then compare the log, the pose
 * and the state's time. The last test checks state definitions directly, without a world.
 */
#include "platform/engine/animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

using gb::Animation;
using gb::AnimEvent;
using gb::AnimKey;
using gb::AnimProperty;
using gb::AnimState;
using gb::AnimTrack;

// Sixty of these make one second, so the frame counts below can be read as times: 30 frames are
// 0.5 s.
constexpr double kFrame = 1.0 / 60.0;

// Records the animation events it receives, with the world time of each.
struct EventLog : gb::Script {
    // note() appends to both lists, so calls[i] happened at time at[i].
    std::vector<std::string> calls;
    std::vector<double> at;
    std::function<void(EventLog&)> on_end;  // extra work done by the "End" handler

    void note(const char* what) {
        calls.emplace_back(what);
        at.push_back(world().time());
    }
    void Start() { note("Start"); }
    void Mid() { note("Mid"); }
    void End() {
        // Noted before on_end runs, because that function may throw or destroy this very object;
        // the call is then already recorded, and nothing of the object is touched afterwards.
        note("End");
        if (on_end) on_end(*this);
    }
    int count(const std::string& m) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), m));
    }

    // The animation calls handlers by these names, so an event in a test state must use one of
    // them.
    static void describe(gb::Describe<EventLog>& d) {
        d.method("Start", &EventLog::Start).method("Mid", &EventLog::Mid).method("End", &EventLog::End);
    }
};

// Properties with a single value read it from x: the rotation keys below use {90, 0, 0} and the
// alpha keys {1, 0, 0}.
AnimKey vec_key(float t, gb::Vec3 v) {
    AnimKey k;
    k.time = t;
    k.vec = v;
    return k;
}

AnimState state(std::string name, float length, bool loop, std::vector<AnimTrack> tracks = {},
                std::vector<AnimEvent> events = {}) {
    AnimState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.tracks = std::move(tracks);
    s.events = std::move(events);
    return s;
}

// An empty path means the object that carries the animation.
AnimTrack position_track(std::vector<AnimKey> keys, std::string path = {}) {
    AnimTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Position;
    t.keys = std::move(keys);
    return t;
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        reg.add<EventLog>("EventLog");
        w.add_system(anims);
    }
    // An object with an EventLog and an Animation holding `states`.
    Animation& animated(std::vector<AnimState> states, std::string default_state = {}) {
        // obj and log point at the newest object, so a second call in the same test redirects
        // them. Both dangle once that object is destroyed.
        obj = &w.create("thing");
        log = &obj->add<EventLog>();
        Animation& a = obj->add<Animation>();
        // add_state() throws on a bad definition, so a mistake in a test's own states fails at
        // this point and not later as a strange pose.
        for (auto& s : states) a.add_state(std::move(s));
        a.default_state = std::move(default_state);
        return a;
    }
    // Steps the world frame by frame instead of in one long step, since several tests care about
    // the exact frame on which something happens.
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) w.step(dt);
    }

    gb::ScriptRegistry reg;
    gb::World w{reg};
    gb::AnimationSystem anims;
    gb::GameObject* obj = nullptr;
    EventLog* log = nullptr;
};

// ---------------------------------------------------------------- keyframes

struct KeyCase {
    const char* name;
    AnimTrack track;
    // Used as the length of one single step, so it is also the time at which the track is sampled.
    double time;
    std::function<void(gb::GameObject& root, gb::GameObject& child)> expect;
};

// Aims at "child" unless told otherwise; pass an empty path to drive the root itself. With xy set,
// z keeps the value the object had.
AnimTrack make_track(AnimProperty p, std::vector<AnimKey> keys, std::string path = "child", bool xy = false) {
    AnimTrack t;
    t.path = std::move(path);
    t.property = p;
    t.keys = std::move(keys);
    t.xy_only = xy;
    return t;
}
// Like col() and flag() below, fills the one member its property reads and leaves the others at
// their defaults.
AnimKey pic(float t, const char* name) {
    AnimKey k;
    k.time = t;
    k.picture = name;
    return k;
}
AnimKey col(float t, gb::Color c) {
    AnimKey k;
    k.time = t;
    k.color = c;
    return k;
}
AnimKey flag(float t, bool on) {
    AnimKey k;
    k.time = t;
    k.on = on;
    return k;
}

// Numbers and colours blend between the two keys around the time, while pictures and the active
// flag jump at a key. Outside the keys the nearest one holds.
TEST_F(AnimationTest, KeyframesInterpolateOrStepByProperty) {
    const KeyCase cases[] = {
        {"position halfway",
         make_track(AnimProperty::Position, {vec_key(0, {0, 0, 0}), vec_key(1, {10, 20, 4})}), 0.5,
         [](auto&, auto& c) {
             EXPECT_EQ(c.position(), (gb::Vec3{5, 10, 2}));
         }},
        {"position quarter of second segment",
         make_track(AnimProperty::Position,
                    {vec_key(0, {0, 0, 0}), vec_key(1, {4, 0, 0}), vec_key(2, {8, 8, 0})}),
         1.25,
         [](auto&, auto& c) {
             // 1.25 s lies a quarter into the segment from 1 s to 2 s: x is 4 + 0.25 * 4 = 5 and y
             // is 0.25 * 8 = 2.
             EXPECT_EQ(c.position(), (gb::Vec3{5, 2, 0}));
         }},
        {"before the first key holds it",
         make_track(AnimProperty::Position, {vec_key(1, {3, 3, 0}), vec_key(2, {9, 9, 0})}), 0.5,
         [](auto&, auto& c) {
             EXPECT_EQ(c.position(), (gb::Vec3{3, 3, 0}));
         }},
        {"after the last key holds it",
         make_track(AnimProperty::Position, {vec_key(0, {0, 0, 0}), vec_key(1, {2, 2, 0})}), 1.75,
         [](auto&, auto& c) {
             // The last key is at 1 s but the state lasts 2 s, so at 1.75 s it is still playing
             // and holds that key.
             EXPECT_EQ(c.position(), (gb::Vec3{2, 2, 0}));
         }},
        {"xy-only position keeps z",
         make_track(AnimProperty::Position, {vec_key(0, {0, 0, 0}), vec_key(1, {2, 4, 0})}, "child", true),
         0.5,
         [](auto&, auto& c) {
             // The keys say z is 0, but the child keeps the -2 it was given below.
             EXPECT_EQ(c.position(), (gb::Vec3{1, 2, -2}));
         }},
        {"rotation", make_track(AnimProperty::Rotation, {vec_key(0, {0, 0, 0}), vec_key(2, {90, 0, 0})}), 1.0,
         [](auto&, auto& c) { EXPECT_FLOAT_EQ(c.rotation(), 45); }},
        {"scale on the object itself",
         make_track(AnimProperty::Scale, {vec_key(0, {1, 1, 1}), vec_key(1, {2, 3, 1})}, ""), 0.5,
         [](auto& r, auto&) {
             EXPECT_EQ(r.scale(), (gb::Vec3{1.5f, 2, 1}));
         }},
        {"colour", make_track(AnimProperty::Color, {col(0, {0, 0, 0, 1}), col(1, {1, 0.5f, 0, 0})}), 0.5,
         [](auto&, auto& c) {
             // The word template is needed because c has a deduced type here, and the compiler
             // would otherwise read the < as "less than".
             EXPECT_EQ(c.template get<gb::Sprite>()->color, (gb::Color{0.5f, 0.25f, 0, 0.5f}));
         }},
        {"alpha only", make_track(AnimProperty::Alpha, {vec_key(0, {1, 0, 0}), vec_key(1, {0, 0, 0})}), 0.25,
         [](auto&, auto& c) {
             // Alpha goes from 1 to 0, so a quarter of the way in it is 0.75; red, green and blue
             // are the sprite's own.
             EXPECT_EQ(c.template get<gb::Sprite>()->color, (gb::Color{0.2f, 0.4f, 0.6f, 0.75f}));
         }},
        {"picture is stepped before a key",
         make_track(AnimProperty::Picture, {pic(0, "a"), pic(0.5f, "b"), pic(1, "c")}), 0.45,
         [](auto&, auto& c) { EXPECT_EQ(c.template get<gb::Sprite>()->picture, "a"); }},
        {"picture is stepped at a key",
         make_track(AnimProperty::Picture, {pic(0, "a"), pic(0.5f, "b"), pic(1, "c")}), 0.5,
         [](auto&, auto& c) { EXPECT_EQ(c.template get<gb::Sprite>()->picture, "b"); }},
        {"active is stepped",
         make_track(AnimProperty::Active, {flag(0, true), flag(0.5f, false), flag(1, true)}), 0.75,
         [](auto&, auto& c) { EXPECT_FALSE(c.active_self()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gb::ScriptRegistry r;
        // Each case gets its own world, so the pose left by one cannot help the next to pass.
        gb::World world(r);
        gb::AnimationSystem sys;
        world.add_system(sys);
        auto& root = world.create("root");
        auto& child = world.create("child", &root);
        // This z and the colour below are the starting values that the xy-only and alpha-only
        // cases expect to survive.
        child.set_position({0, 0, -2});
        child.add<gb::Sprite>().color = {0.2f, 0.4f, 0.6f, 1};
        auto& a = root.add<Animation>();
        // At 2 s the state outlasts the latest sample, 1.75 s, so no case is measured after its
        // state has ended.
        a.add_state(state("S", 2, false, {c.track}));
        a.play("S");
        world.step(c.time);  // one frame of exactly that length
        c.expect(root, child);
    }
}

// The same properties must work on whatever the target shows: a picture on a UI image and an alpha
// on a text, not just on sprites.
TEST_F(AnimationTest, TracksOnUiImagesAndTexts) {
    auto& root = w.create("ui");
    auto& img = w.create("img", &root);
    auto& txt = w.create("txt", &root);
    img.add<gb::UiImage>().picture = "before";
    txt.add<gb::Text>().color = {0, 0, 0, 1};
    auto& a = root.add<Animation>();
    a.add_state(state("S", 1, false,
                      {make_track(AnimProperty::Picture, {pic(0, "after")}, "img"),
                       make_track(AnimProperty::Alpha, {vec_key(0, {0.5f, 0, 0})}, "txt")}));
    a.play("S");
    w.step(kFrame);
    EXPECT_EQ(img.get<gb::UiImage>()->picture, "after");
    EXPECT_FLOAT_EQ(txt.get<gb::Text>()->color.a, 0.5f);
}

// ---------------------------------------------------------------- events and passes

TEST_F(AnimationTest, LoopingEventsFireOncePerPassWhateverTheFrameLength) {
    // Three seconds of a one-second loop: three whole passes, and the fourth
    // begins exactly at 3 s, so its event at 0 s has fired too.
    const double dts[] = {kFrame, 0.1, 0.25, 0.75, 1.5, 3.0};
    // The steps run from 180 short frames to a single one of 3 s. In that one step the system has
    // to walk through all three passes and fire the events of each, in place of jumping to the
    // final time.
    for (double dt : dts) {
        SCOPED_TRACE("dt " + std::to_string(dt));
        gb::ScriptRegistry r;
        r.add<EventLog>("EventLog");
        gb::World world(r);
        gb::AnimationSystem sys;
        world.add_system(sys);
        auto& o = world.create("o");
        auto& l = o.add<EventLog>();
        auto& a = o.add<Animation>();
        a.add_state(state("Loop", 1, true, {}, {{0, "Start"}, {0.5f, "Mid"}, {1, "End"}}));
        a.play("Loop");
        // Rounded because 3.0 / dt may land just below a whole number, and cutting it off would
        // lose a frame.
        int n = static_cast<int>(std::lround(3.0 / dt));
        for (int i = 0; i < n; ++i) world.step(dt);
        // Fires at 0, 1, 2 and 3 s. Mid and End belong to the three finished passes.
        EXPECT_EQ(l.count("Start"), 4);
        EXPECT_EQ(l.count("Mid"), 3);
        EXPECT_EQ(l.count("End"), 3);
        EXPECT_EQ(a.passes(), 3);
        EXPECT_TRUE(a.is_playing());
        // Compared with a tolerance because summed frame times are not exact; the fourth pass has
        // just begun, so the time is about 0.
        EXPECT_NEAR(a.state_time(), 0.0, 1e-6);
    }
}

TEST_F(AnimationTest, OnceStateFiresItsEndEventOnTheFrameItEnds) {
    struct Case {
        const char* name;
        double dt;
        float speed;
        int frames_to_end;  // the frame on which the end event must fire
    };
    // The frame is the first at which frames * dt * speed reaches 1 s. With 0.7 s frames that is
    // the second, at 1.4 s; at double speed 30 / 60 * 2 = 1 gives frame 30.
    const Case cases[] = {
        {"60 fps", kFrame, 1, 60},
        {"overshooting frames", 0.7, 1, 2},
        {"double speed", kFrame, 2, 30},
        {"half speed", kFrame, 0.5f, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animation& a =
            animated({state("Once", 1, false,
                            {position_track({vec_key(0, {0, 0, 0}), vec_key(1, {6, 0, 0})})}, {{1, "End"}})});
        a.speed = c.speed;
        a.play("Once");
        // Stops one frame short, so that an event firing too early is caught as well as one firing
        // late.
        frames(c.frames_to_end - 1, c.dt);
        EXPECT_EQ(log->count("End"), 0);
        EXPECT_TRUE(a.is_playing());
        frames(1, c.dt);
        EXPECT_EQ(log->count("End"), 1);
        EXPECT_FALSE(a.is_playing());
        // A finished state stays the current one; is_playing() is what tells that it has ended.
        EXPECT_EQ(a.current_state(), "Once");
        // The end handler sees the final pose, and it stays there.
        EXPECT_FLOAT_EQ(obj->position().x, 6);
        // Goes on well past the end to show that the event is not repeated and the pose does not
        // spring back.
        frames(90, c.dt);
        EXPECT_EQ(log->count("End"), 1);
        EXPECT_FLOAT_EQ(obj->position().x, 6);
        // All cases share the fixture's world, so this object is removed before animated() makes
        // the next "thing".
        w.destroy_now(*obj);
    }
}

// A length of 0 is allowed for a state that does not loop: a single frame sets the pose, fires the
// event and ends it. A looping one would never get past its end and is refused, as the last test
// shows.
TEST_F(AnimationTest, ZeroLengthStateAppliesItsPoseAndEndsAtOnce) {
    Animation& a =
        animated({state("Pose", 0, false, {position_track({vec_key(0, {1, 2, 0})})}, {{0, "End"}})});
    a.play("Pose");
    frames(1);
    EXPECT_EQ(obj->position(), (gb::Vec3{1, 2, 0}));
    EXPECT_EQ(log->count("End"), 1);
    EXPECT_FALSE(a.is_playing());
}

TEST_F(AnimationTest, PlayingAgainGoesOnUnlessAskedToRestart) {
    Animation& a = animated({state("Once", 1, false, {}, {{0, "Start"}, {1, "End"}})});
    a.play("Once");
    frames(30);
    // Returns true because the state is running, but changes nothing: the 30 frames before and the
    // one after add up to 31.
    EXPECT_TRUE(a.play("Once"));  // already running: goes on
    frames(1);
    EXPECT_NEAR(a.state_time(), 31 * kFrame, 1e-9);
    // The second argument forces a new start, so after one frame the time is a single frame again
    // and the event at 0 s has fired twice.
    a.play("Once", true);  // from the first frame
    frames(1);
    EXPECT_NEAR(a.state_time(), kFrame, 1e-9);
    EXPECT_EQ(log->count("Start"), 2);
    frames(60);
    // The first run was cut off after 31 frames, so this End belongs to the restarted one.
    EXPECT_EQ(log->count("End"), 1);
    a.play("Once");  // finished: plays again from the start
    frames(60);
    EXPECT_EQ(log->count("End"), 2);
    EXPECT_EQ(log->count("Start"), 3);
    // Starts the current state over even though it has just finished, which gives the fourth
    // Start.
    a.restart();
    frames(1);
    EXPECT_EQ(log->count("Start"), 4);
}

// Both events of First lie at 1 s. The handler of the one listed first switches the state, so the
// other must be dropped and not fire into Second.
TEST_F(AnimationTest, EventHandlerThatPlaysAnotherStateEndsThePass) {
    Animation& a = animated({state("First", 1, false, {}, {{1, "End"}, {1, "Mid"}}),
                             state("Second", 1, false, {}, {{0, "Start"}})});
    log->on_end = [&a](EventLog&) { a.play("Second"); };
    a.play("First");
    frames(60);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"End"}));  // "Mid" of First never comes
    EXPECT_EQ(a.current_state(), "Second");
    // The new state begins with the next step, and so its event at 0 s comes one frame after the
    // switch.
    frames(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"End", "Start"}));
}

// End destroys the object while the animation is still working through its events, with Mid due at
// the same time. The system has to notice that and stop using the object.
TEST_F(AnimationTest, EventHandlerMayDestroyItsObject) {
    Animation& a = animated({state("Loop", 0.5f, true, {}, {{0.5f, "End"}, {0.5f, "Mid"}})});
    log->on_end = [](EventLog& l) { l.world().destroy_now(l.game_object()); };
    a.play("Loop");
    frames(40);
    // After frame 30 the references to the animation and the log are dead, so the test asks just
    // the world.
    EXPECT_EQ(w.find("thing"), nullptr);
}

TEST_F(AnimationTest, ThrowingHandlerIsReportedAndTheLoopGoesOn) {
    Animation& a = animated({state("Loop", 0.5f, true, {}, {{0.25f, "End"}, {0.5f, "Mid"}})});
    log->on_end = [](EventLog&) { throw std::runtime_error("spilled"); };
    a.play("Loop");
    // Keeps the expected error reports out of the test output; the captured text is printed if a
    // check fails.
    testing::internal::CaptureStderr();
    frames(60);
    std::string err = testing::internal::GetCapturedStderr();
    // One second holds two passes of 0.5 s, and End throws at 0.25 s in each.
    EXPECT_EQ(w.script_errors(), 2);
    EXPECT_NE(w.last_script_error().find("spilled"), std::string::npos) << err;
    EXPECT_EQ(log->count("End"), 2);
    // Mid comes after the throwing handler in each pass, so its count shows that an error does not
    // cut the pass short.
    EXPECT_EQ(log->count("Mid"), 2);
    EXPECT_EQ(a.passes(), 2);
}

// ---------------------------------------------------------------- control

TEST_F(AnimationTest, UnknownStatePlaysNothingAndWarnsOncePerName) {
    Animation& a =
        animated({state("Idle", 1, true, {position_track({vec_key(0, {0, 0, 0}), vec_key(1, {6, 0, 0})})})});
    a.play("Idle");
    frames(30);
    // Halfway through the move from 0 to 6 this is about 3, which differs from both ends, so a
    // pose that was reset or ran on would be noticed.
    const float x = obj->position().x;
    testing::internal::CaptureStderr();
    // A name that does not exist also stops Idle: the call returns false and the current state
    // becomes empty.
    EXPECT_FALSE(a.play("Jump"));
    EXPECT_FALSE(a.play("Jump"));
    EXPECT_FALSE(a.play("Fly"));
    frames(30);
    auto& other = w.create("other");
    other.add<Animation>().play("Jump");  // another object warns for itself
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.current_state(), "");
    EXPECT_FALSE(a.is_playing());
    EXPECT_FLOAT_EQ(obj->position().x, x);  // the stopped state's pose stays
    auto occurrences = [&](const std::string& s) {
        int n = 0;
        for (size_t p = err.find(s); p != std::string::npos; p = err.find(s, p + 1)) ++n;
        return n;
    };
    // One line for each warning: "Jump" and "Fly" on thing and "Jump" on other make 3, while the
    // repeated "Jump" adds none.
    EXPECT_EQ(occurrences("\n"), 3) << err;
    EXPECT_EQ(occurrences("\"thing\": no state \"Jump\""), 1) << err;
    EXPECT_EQ(occurrences("\"thing\": no state \"Fly\""), 1) << err;
    EXPECT_EQ(occurrences("\"other\": no state \"Jump\""), 1) << err;
}

TEST_F(AnimationTest, DisabledFreezesAndEnabledResumes) {
    Animation& a =
        animated({state("Once", 1, false, {position_track({vec_key(0, {0, 0, 0}), vec_key(1, {6, 0, 0})})},
                        {{0.75f, "Mid"}, {1, "End"}})});
    a.play("Once");
    frames(30);
    a.set_enabled(false);
    // This is a full second, longer than the half that is left, so a state that kept running would
    // have fired both events by now.
    frames(60);
    EXPECT_NEAR(a.state_time(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(obj->position().x, 3);
    EXPECT_EQ(log->calls.size(), 0u);
    EXPECT_TRUE(a.is_playing());
    a.set_enabled(true);
    // With the 30 frames before the pause this makes 59, one short of the end.
    frames(29);
    EXPECT_EQ(log->count("End"), 0);
    frames(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Mid", "End"}));
}

TEST_F(AnimationTest, HiddenObjectsDoNotAdvance) {
    Animation& a = animated({state("Once", 1, false, {}, {{1, "End"}})});
    a.play("Once");
    frames(30);
    // Hiding the object pauses the animation like disabling it does: the 60 hidden frames do not
    // count, and the end comes after 30 more visible ones.
    obj->set_active(false);
    frames(60);
    EXPECT_EQ(log->count("End"), 0);
    obj->set_active(true);
    frames(30);
    EXPECT_EQ(log->count("End"), 1);
}

TEST_F(AnimationTest, SpeedScalesTimeAndZeroHolds) {
    Animation& a = animated({state("Loop", 2, true)});
    a.play("Loop");
    a.speed = 0.5f;
    frames(60);
    EXPECT_NEAR(a.state_time(), 0.5, 1e-9);
    a.speed = 0;
    frames(60);
    EXPECT_NEAR(a.state_time(), 0.5, 1e-9);
    // One second at triple speed adds 3 s to the 0.5 s already reached; 3.5 s in a loop of 2 s is
    // 1.5 s into a pass.
    a.speed = 3;
    frames(60);
    EXPECT_NEAR(a.state_time(), 1.5, 1e-9);
}

TEST_F(AnimationTest, DefaultStateStartsWhenTheObjectIsFirstShown) {
    auto& parent = w.create("panel");
    // The star itself stays active, but a hidden parent hides it too, so its default state has to
    // wait for the panel.
    parent.set_active(false);
    auto& o = w.create("star", &parent);
    auto& l = o.add<EventLog>();
    auto& a = o.add<Animation>();
    a.add_state(state("Idle", 1, true, {}, {{0, "Start"}}));
    a.default_state = "Idle";
    frames(10);
    EXPECT_EQ(a.current_state(), "");
    parent.set_active(true);
    frames(1);
    EXPECT_EQ(a.current_state(), "Idle");
    EXPECT_EQ(l.count("Start"), 1);
    // The first visible frame already counts in full: the state starts and advances in the same
    // step.
    EXPECT_NEAR(a.state_time(), kFrame, 1e-9);
}

TEST_F(AnimationTest, SomethingPlayedBeforeShowingWinsOverTheDefault) {
    Animation& a = animated({state("Idle", 1, true), state("Wave", 1, true)}, "Idle");
    obj->set_active(false);
    // A play() on a hidden object is remembered, and the default must not replace it once the
    // object is shown.
    a.play("Wave");
    frames(5);
    obj->set_active(true);
    frames(1);
    EXPECT_EQ(a.current_state(), "Wave");
}

TEST_F(AnimationTest, CopiesHaveTheStatesAndPlayFromTheStart) {
    Animation& a = animated(
        {state("Idle", 1, true, {position_track({vec_key(0, {0, 0, 0}), vec_key(1, {6, 0, 0})}, "")})},
        "Idle");
    frames(30);
    auto& copy = w.instantiate(*obj);
    auto* ca = copy.get<Animation>();
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->state_count(), 1u);
    // The states are copied but not the playback. The copy plays nothing until its own first frame
    // starts the default, while the original runs on from frame 30.
    EXPECT_EQ(ca->current_state(), "");
    frames(1);
    EXPECT_EQ(ca->current_state(), "Idle");
    EXPECT_NEAR(ca->state_time(), kFrame, 1e-9);
    EXPECT_NEAR(a.state_time(), 31 * kFrame, 1e-9);
}

TEST(AnimationStateCheck, RejectsBadDefinitions) {
    struct Case {
        const char* name;
        AnimState s;
        const char* error;  // "" = fine
    };
    const Case cases[] = {
        {"fine", state("A", 1, true, {position_track({vec_key(0, {}), vec_key(1, {})})}, {{1, "End"}}), ""},
        {"looping zero length", state("A", 0, true), "looping state needs a length above 0"},
        {"keys out of order", state("A", 1, false, {position_track({vec_key(0.5f, {}), vec_key(0.25f, {})})}),
         "not in time order"},
        {"key past the length", state("A", 1, false, {position_track({vec_key(1.5f, {})})}),
         "past the state's length"},
        {"track without keys", state("A", 1, false, {position_track({})}), "at least one key"},
        {"event past the length", state("A", 1, false, {}, {{2, "End"}}), "outside the state's"},
        {"events out of order", state("A", 1, false, {}, {{0.5f, "Mid"}, {0.1f, "Start"}}),
         "not in time order"},
        {"no name", state("", 1, false), "needs a name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why = gb::check_anim_state(c.s);
        // An empty expected text marks the valid definition, for which the check must return
        // nothing.
        if (*c.error == 0) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(c.error), std::string::npos) << why;
            Animation a;
            // add_state() must refuse whatever the check finds fault with, so that a bad state
            // cannot get into an animation.
            EXPECT_THROW(a.add_state(c.s), std::invalid_argument);
        }
    }
}

}  // namespace
