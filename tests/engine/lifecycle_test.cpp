// The order of a script's lifecycle calls: created -> shown -> start (before
// the first frame call) -> frame ... -> hidden -> destroyed, for objects that
// start active, start hidden, sit under a hidden parent, or carry a disabled script.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// Walks one probe through scripted steps and compares the journal after each step with the exact
// text expected. Scene gives the steps the stage, a parent, the object under test and the probe
// once it has been added. A step acts first and then runs one frame, so notes before "|" come from
// the action and notes after it from the frame. The table covers visibility, enabling and
// destruction for a single probe; the separate tests at the end cover several objects and changes
// made from inside a call.
struct Scene {
    Stage& stage;
    GameObject& parent;
    GameObject& o;
    // Null until a step adds the probe, so a step that uses it must come after one with add or
    // add_disabled.
    Probe* probe = nullptr;
};

// One step of a case: an action, then one frame. `expect` is what the
// journal shows: the action's calls, "|", then the frame's calls.
struct Step {
    std::function<void(Scene&)> act;
    const char* expect;
};

struct LifecycleCase {
    const char* name;
    std::vector<Step> steps;
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

void add(Scene& s) {
    s.probe = &s.stage.probe(s.o);
}
// A disabled script on an active object still gets its created call; shown, start and frame wait
// until it is enabled.
void add_disabled(Scene& s) {
    s.probe = &s.stage.probe(s.o, false);
}
void nothing(Scene&) {}
// Changes the object's own flag and leaves the parent's alone; whether the probe counts as shown
// depends on both.
void hide(Scene& s) {
    s.o.set_active(false);
}
void show(Scene& s) {
    s.o.set_active(true);
}

// created waits until the object and its parents are active, whether or not the script is enabled.
// shown also needs the script enabled, and start follows in the next frame, once in a lifetime. On
// the way out, hidden comes only if the script was showing, and destroyed only if created had
// come. In DisabledScript, enabling while hidden logs nothing, show then gives shown, start and
// frame, and after disabling again the destroy logs just "o:destroyed".
const LifecycleCase kCases[] = {
    {"ActiveObject",
     {{add, "o:created o:shown | o:start o:frame"},
      {nothing, "| o:frame"},
      {hide, "o:hidden |"},
      {nothing, "|"},
      {show, "o:shown | o:frame"},  // start runs once only
      {[](Scene& s) { s.stage.world.destroy_now(s.o); }, "o:hidden o:destroyed |"}}},
    {"StartsHidden",
     {{[](Scene& s) { hide(s), add(s); }, "|"},
      {nothing, "|"},
      {show, "o:created o:shown | o:start o:frame"},
      {nothing, "| o:frame"}}},
    {"UnderHiddenParent",
     {{[](Scene& s) { s.parent.set_active(false), add(s); }, "|"},
      {hide, "|"},  // its own flag changes, it is still hidden
      {show, "|"},
      {[](Scene& s) { s.parent.set_active(true); }, "o:created o:shown | o:start o:frame"},
      {[](Scene& s) { s.parent.set_active(false); }, "o:hidden |"}}},
    {"DisabledScript",
     {{add_disabled, "o:created |"},
      {nothing, "|"},
      {hide, "|"},
      {[](Scene& s) { s.probe->set_enabled(true); }, "|"},  // enabled while hidden: nothing yet
      {show, "o:shown | o:start o:frame"},
      {[](Scene& s) { s.probe->set_enabled(false); }, "o:hidden |"},
      {[](Scene& s) { s.stage.world.destroy_now(s.o); }, "o:destroyed |"}}},
    {"EnabledLater",
     {{add_disabled, "o:created |"},
      {[](Scene& s) { s.probe->set_enabled(true); }, "o:shown | o:start o:frame"}}},
    {"NeverShownGetsNoCalls",
     {{[](Scene& s) { hide(s), add(s); }, "|"}, {[](Scene& s) { s.stage.world.destroy_now(s.o); }, "|"}}},
    {"HiddenAndShownBeforeFirstFrame",
     {{[](Scene& s) { add(s), hide(s), show(s); }, "o:created o:shown o:hidden o:shown | o:start o:frame"}}},
    {"HiddenBeforeItsStart",
     {{[](Scene& s) { add(s), hide(s); }, "o:created o:shown o:hidden |"},
      {show, "o:shown | o:start o:frame"}}},
    {"DeferredDestroy",
     {{add, "o:created o:shown | o:start o:frame"},
      {[](Scene& s) { s.stage.world.destroy(s.o); }, "| o:frame o:hidden o:destroyed"},
      {nothing, "|"}}},
    {"ParentDestroyedTakesChild",
     {{add, "o:created o:shown | o:start o:frame"},
      {[](Scene& s) { s.stage.world.destroy(s.parent); }, "| o:frame o:hidden o:destroyed"}}},
    {"ScriptRemovedAtRunTime",
     {{add, "o:created o:shown | o:start o:frame"},
      {[](Scene& s) { s.o.remove_component(*s.probe); }, "o:hidden o:destroyed |"},
      {nothing, "|"}}},
    {"ScriptDestroyedAtEndOfFrame",
     {{add, "o:created o:shown | o:start o:frame"},
      {[](Scene& s) { s.stage.world.destroy(*s.probe); }, "| o:frame o:hidden o:destroyed"},
      {nothing, "|"}}},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallsComeInOrder) {
    Stage stage;
    auto& parent = stage.world.create("parent");
    auto& o = stage.world.create("o", &parent);
    Scene scene{stage, parent, o};
    int n = 0;
    // One stage serves the whole case, so a step builds on the state the earlier ones left. Steps
    // placed after a destroy must not touch the object, as Scene still holds plain references to
    // it.
    for (auto& step : GetParam().steps) {
        step.act(scene);
        stage.frame();
        // take() empties the journal, so each text covers its own step and a mismatch does not
        // spill into the next.
        EXPECT_EQ(stage.log.take(), step.expect) << "step " << n;
        ++n;
    }
    EXPECT_EQ(stage.world.script_errors(), 0) << stage.world.last_script_error();
}

// googletest accepts only letters, digits and underscores in these names and needs them unique,
// which limits what a new case may be called.
INSTANTIATE_TEST_SUITE_P(Scripts, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, ScriptAddedDuringAFrameStartsOnTheNext) {
    Stage stage;
    auto& a = stage.world.create("a");
    auto& first = stage.probe(a);
    first.when_frame = [&](Probe&) {
        // The lookup keeps this to one new object, although the handler runs again on the second
        // frame.
        if (!stage.world.find("b")) stage.probe(stage.world.create("b"));
    };
    stage.frame();
    // b is created and shown inside a's frame call but has no start or frame in that frame; both
    // come on the next one, with its start ahead of a's frame call.
    EXPECT_EQ(stage.log.take(), "a:created a:shown | a:start a:frame b:created b:shown");
    stage.frame();
    EXPECT_EQ(stage.log.take(), "| b:start a:frame b:frame");
}

TEST(Lifecycle, StartRunsBeforeAnyFrameCallOfThatFrame) {
    Stage stage;
    auto& a = stage.world.create("a");
    stage.probe(a);
    stage.probe(stage.world.create("b"));
    stage.frame();
    // Calls go in phases across objects, not object by object: both starts, then both frame calls.
    // A script can therefore count on the others having started by its first frame call.
    EXPECT_EQ(stage.log.take(), "a:created a:shown b:created b:shown | a:start b:start a:frame b:frame");
}

TEST(Lifecycle, ShowingAChildFromOnCreatedRunsItOnce) {
    Stage stage;
    auto& a = stage.world.create("a");
    auto& kid = stage.world.create("kid", &a);
    // Both are hidden before the probes are added, so no call comes until a is shown and the
    // journal begins with that.
    a.set_active(false);
    kid.set_active(false);
    stage.probe(kid);
    stage.probe(a).when_created = [&](Probe&) { kid.set_active(true); };
    a.set_active(true);
    // kid shows through its parent, and again by its own flag: only once either way.
    EXPECT_EQ(stage.log.take(), "a:created kid:created kid:shown a:shown");
}

}  // namespace
}  // namespace gb::test
