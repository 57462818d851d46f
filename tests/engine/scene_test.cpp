// Scene loads: by name or build index at the end of the frame, kept objects,
// destroy by name, background loads, and statics that outlive their scene.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// Scenes built by code: each has one root named "<scene>_root" with a Probe
// and a child "<scene>_kid" with a Probe, plus what `extra` adds.
class CodeScenes : public SceneSource {
public:
    // Position in this list is the build index, so menu is 0, kitchen 1 and oven 2. The index
    // tests depend on 3 and 7 lying past the end.
    std::vector<std::string> order{"menu", "kitchen", "oven"};
    // Hooks keyed by scene name, called as the last step of a successful build. They receive the
    // filled SceneContent, so they can reorder its roots as well as append to them.
    std::map<std::string, std::function<void(World&, SceneContent&)>> extra;
    std::string failing;  // this one fails to build
    // Counts attempts, including those that fail. Game's own load of the menu makes it 1 before a
    // test body begins.
    int builds = 0;

    std::vector<std::string> scene_list() const override { return order; }
    bool has_scene(std::string_view name) const override {
        return std::find(order.begin(), order.end(), name) != order.end();
    }
    // Builds the scene from detached objects, so nothing joins the world until the caller takes
    // over `out`. The failing case returns before creating anything and leaves `out` as it was,
    // with the reason in `error`.
    bool build(World& w, std::string_view name, SceneContent& out, std::string& error) override {
        ++builds;
        std::string n(name);
        if (n == failing) {
            error = "scenes/" + n + ".json: broken on purpose";
            return false;
        }
        auto root = w.create_detached(n + "_root");
        root->add_component(std::make_shared<Probe>());
        auto kid = w.create_detached(n + "_kid");
        kid->add_component(std::make_shared<Probe>());
        kid->set_parent(root.get(), false);
        // Only the root is listed. The kid reaches the world as its child, and listing it too
        // would present it as a second root.
        out.roots.push_back(root);
        if (auto it = extra.find(n); it != extra.end()) it->second(w, out);
        return true;
    }
};

// A running game already settled in "menu". `w` and `scenes` refer into `stage`, so `stage` has to
// be declared before them.
struct Game {
    Stage stage;
    World& w = stage.world;
    SceneDirector& scenes = w.scenes();
    CodeScenes source;

    Game() {
        scenes.set_source(&source);
        EXPECT_TRUE(scenes.load_now("menu"));
        // One frame lets the menu's probes start, and the take then drops their words. Each test
        // therefore begins with an empty journal and sees frame calls without a leading start.
        stage.frame();
        stage.log.take();
    }
};

// A load is a request: the old scene stays current and findable until the frame ends. The switch
// then tears down the kid before its parent, creates the parent before its kid, and starts the new
// scripts within the same frame. Their first on_frame comes one frame later.
TEST(SceneLoad, ByNameTakesEffectAtTheEndOfTheFrame) {
    Game g;
    EXPECT_TRUE(g.scenes.load("kitchen"));
    EXPECT_EQ(g.scenes.current(), "menu");
    EXPECT_NE(g.w.find("menu_root"), nullptr);
    g.stage.frame();
    EXPECT_EQ(g.stage.log.take(),
              "| menu_root:frame menu_kid:frame "
              "menu_kid:hidden menu_kid:destroyed menu_root:hidden menu_root:destroyed "
              "kitchen_root:created kitchen_root:shown kitchen_kid:created kitchen_kid:shown "
              "kitchen_root:start kitchen_kid:start");
    EXPECT_EQ(g.scenes.current(), "kitchen");
    EXPECT_EQ(g.w.find("menu_root"), nullptr);
    EXPECT_NE(g.w.find("kitchen_root/kitchen_kid"), nullptr);
    g.stage.frame();
    EXPECT_EQ(g.stage.log.take(), "| kitchen_root:frame kitchen_kid:frame");
}

// A request made inside on_frame is still served at the end of that same frame, so one step is
// enough. A single root afterwards shows that the old scene was replaced, not added to.
TEST(SceneLoad, RequestedFromAScriptDuringTheFrame) {
    Game g;
    g.w.find("menu_kid")->get<Probe>()->when_frame = [&](Probe&) { g.scenes.load("oven"); };
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "oven");
    EXPECT_EQ(g.w.roots().size(), 1u);
}

// Asking for the current scene is not skipped as a duplicate. The count of 2 is Game's first load
// plus this one.
TEST(SceneLoad, ReloadingTheSameSceneStartsItAgain) {
    Game g;
    g.scenes.load("menu");
    g.stage.frame();
    std::string log = g.stage.log.take();
    // These two words are neighbours only if the whole old scene is gone before the first new
    // object is created. Their order matters here because both copies have the same names.
    EXPECT_NE(log.find("menu_root:destroyed menu_root:created"), std::string::npos) << log;
    EXPECT_NE(log.find("menu_kid:start"), std::string::npos) << log;
    EXPECT_EQ(g.scenes.switch_count(), 2u);
}

// An unlisted name is refused at the request itself. The build count stays at 1, the menu's own,
// which shows that the source was not asked to build it.
TEST(SceneLoad, UnknownNameIsAnErrorAndTheSceneStays) {
    Game g;
    EXPECT_FALSE(g.scenes.load("attic"));
    EXPECT_EQ(g.scenes.last_error(), "unknown scene \"attic\"; the current scene \"menu\" stays");
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "menu");
    EXPECT_EQ(g.stage.log.take(), "| menu_root:frame menu_kid:frame");
    EXPECT_EQ(g.source.builds, 1);
}

// Here the request succeeds because "oven" is listed, and the failure appears only when the frame
// ends. The new scene must be built before the old one is torn down, otherwise there would be
// nothing left to keep. The message joins the source's own error to the note on which scene stays.
TEST(SceneLoad, FailedBuildKeepsTheCurrentScene) {
    Game g;
    g.source.failing = "oven";
    EXPECT_TRUE(g.scenes.load("oven"));
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "menu");
    EXPECT_NE(g.w.find("menu_root"), nullptr);
    EXPECT_EQ(g.scenes.last_error(), "scenes/oven.json: broken on purpose; the current scene \"menu\" stays");
}

// Hears the failed requests the way game scripts and game-wide rules do.
class FailureEar : public Script {
public:
    std::vector<std::string> heard;
    void on_scene_load_failed(const std::string& scene) override { heard.push_back(scene); }
};
class FailureSystem : public System {
public:
    std::vector<std::string> heard;
    void on_scene_load_failed(World&, const std::string& scene) override { heard.push_back(scene); }
};

// Five ways to fail, each heard by three kinds of listener: a script in the scene, a system of the
// world and a rule of the registry. Some requests are refused at once and others fail while
// building, yet the listeners see the same timing for both.
TEST(SceneLoad, EveryFailedRequestIsToldOnceAtTheEndOfItsFrame) {
    struct Case {
        const char* name;
        std::function<void(SceneDirector&)> ask;
        const char* scene;
    };
    // The last case has no scene name to report, so its listeners get the index with a hash sign,
    // "#7".
    const Case cases[] = {
        {"unknown", [](SceneDirector& s) { s.load("attic"); }, "attic"},
        {"broken", [](SceneDirector& s) { s.load("oven"); }, "oven"},
        {"unknown in the background", [](SceneDirector& s) { s.load_async("attic"); }, "attic"},
        {"broken in the background", [](SceneDirector& s) { s.load_async("oven"); }, "oven"},
        {"no such build index", [](SceneDirector& s) { s.load(7); }, "#7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.source.failing = "oven";
        std::vector<std::string> by_rule;
        g.stage.registry.on_scene_load_failed([&](World&, const std::string& scene) { by_rule.push_back(scene); });
        FailureSystem system;
        g.w.add_system(system);
        auto& ear = g.w.find("menu_root")->add<FailureEar>();
        // The ear was added between frames, so it gets one ordinary frame before the request is
        // made.
        g.stage.frame();
        c.ask(g.scenes);
        EXPECT_TRUE(ear.heard.empty()) << "not before the frame has shown what it meant to";
        g.stage.frame();
        EXPECT_EQ(ear.heard, std::vector<std::string>{c.scene});
        EXPECT_EQ(system.heard, std::vector<std::string>{c.scene});
        EXPECT_EQ(by_rule, std::vector<std::string>{c.scene});
        EXPECT_EQ(g.scenes.failure_count(), 1u);
        // Further frames would expose a failed request that stays queued and is retried or
        // reported again.
        g.stage.frames(3);
        EXPECT_EQ(ear.heard.size(), 1u);
        EXPECT_EQ(g.scenes.current(), "menu");
        // `system` is declared after `g` and so is destroyed first. It has to leave the world
        // while both still exist.
        g.w.remove_system(system);
    }
}

// Index 2 is the third name in the source's list, "oven". With three scenes, 3 is the first index
// past the end and -1 lies just below the range; both are refused and the oven stays.
TEST(SceneLoad, ByBuildIndex) {
    Game g;
    EXPECT_EQ(g.scenes.current_index(), 0);
    EXPECT_EQ(g.scenes.name_of(2), "oven");
    EXPECT_TRUE(g.scenes.load(2));
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "oven");
    EXPECT_EQ(g.scenes.current_index(), 2);
    EXPECT_FALSE(g.scenes.load(3));
    EXPECT_EQ(g.scenes.last_error(), "no scene at build index 3; the current scene \"oven\" stays");
    EXPECT_FALSE(g.scenes.load(-1));
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "oven");
}

// Keeping a child detaches it from its parent, which would otherwise take it along when destroyed.
// Its world position survives the move: local x 1 under a parent at x 10 gives 11.
TEST(SceneLoad, KeptObjectsSurviveEverythingElseIsDestroyed) {
    Game g;
    GameObject* kid = g.w.find("menu_kid");
    kid->set_position({1, 2, 0});
    g.w.find("menu_root")->set_position({10, 0, 0});
    g.w.keep_across_loads(*kid);
    EXPECT_EQ(kid->parent(), nullptr);  // moved to the root, where it was in the world
    EXPECT_FLOAT_EQ(kid->world_position().x, 11);
    EXPECT_TRUE(kid->kept_across_loads());
    g.stage.log.take();
    g.scenes.load("kitchen");
    g.stage.frame();
    std::string log = g.stage.log.take();
    EXPECT_EQ(log.find("menu_kid:destroyed"), std::string::npos) << log;
    EXPECT_NE(log.find("menu_root:destroyed"), std::string::npos) << log;
    EXPECT_EQ(g.w.find("menu_kid"), kid);
    g.stage.frame();
    // The kept kid was already a root when the kitchen arrived, so it runs first. It has no second
    // start, because it is the same running object and not a new copy.
    EXPECT_EQ(g.stage.log.take(), "| menu_kid:frame kitchen_root:frame kitchen_kid:frame");
}

// Being kept protects an object from the load, not from an explicit destroy. The request comes
// from inside the switch at the end of the first frame, so it takes a second frame to be carried
// out.
TEST(SceneLoad, KeptObjectDestroyedByAnUnloadCallbackStillGoes) {
    Game g;
    GameObject* kid = g.w.find("menu_kid");
    g.w.keep_across_loads(*kid);
    // A Ref can be tested after the object has gone, while the plain `kid` pointer would dangle by
    // the last check.
    Ref<GameObject> kept = kid->ref();
    g.w.find("menu_root")->get<Probe>()->when_destroyed = [&](Probe&) { g.w.destroy(*kept); };
    g.scenes.load("kitchen");
    g.stage.frame();
    EXPECT_TRUE(kept);  // asked for during the switch: goes at the end of the next frame
    g.stage.frame();
    EXPECT_FALSE(kept);
}

// All objects of a scene, children included, must be in the world before the first on_created
// runs. Otherwise a script that looks up its neighbours would depend on the order of the roots.
TEST(SceneLoad, EveryObjectIsFindableInOnCreated) {
    Game g;
    std::vector<std::string> missing;
    g.source.extra["kitchen"] = [&](World& w, SceneContent& out) {
        auto late = w.create_detached("late_root");
        auto p = std::make_shared<Probe>();
        // This hook runs after the builder has returned, so it must not use the builder's locals.
        // It touches only `missing`, which belongs to the test and outlives the load.
        p->when_created = [&](Probe& self) {
            for (const char* n : {"kitchen_root", "kitchen_root/kitchen_kid", "late_root", "late_kid"})
                if (!self.world().find(n)) missing.push_back(n);
        };
        late->add_component(p);
        auto late_kid = w.create_detached("late_kid");
        late_kid->set_parent(late.get(), false);
        out.roots.insert(out.roots.begin(), late);  // created first, looks at everything
    };
    g.scenes.load("kitchen");
    g.stage.frame();
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(g.scenes.current(), "kitchen");
}

// Covers lookup by path and by plain name, a nested target under a hidden parent, and two objects
// sharing one name. An object already waiting to be destroyed no longer counts as a match for
// destroy_by_name, although find still returns it until the frame ends.
TEST(SceneLoad, DestroyByName) {
    Game g;
    // The hidden pan is created first, so picking the other one later shows that being active
    // outranks creation order.
    auto& hidden = g.w.create("pan");
    hidden.set_active(false);
    auto& shown = g.w.create("pan");
    g.w.create("lid", &hidden);
    g.stage.probe(shown);
    g.stage.log.take();
    EXPECT_TRUE(g.w.destroy_by_name("menu_root/menu_kid"));   // by path
    EXPECT_FALSE(g.w.destroy_by_name("menu_root/menu_kid"));  // already on its way out
    EXPECT_FALSE(g.w.destroy_by_name("menu_kid"));
    EXPECT_FALSE(g.w.destroy_by_name("teapot"));  // absent
    EXPECT_TRUE(g.w.destroy_by_name("lid"));      // nested under a hidden object
    EXPECT_TRUE(g.w.destroy_by_name("pan"));      // the active one first
    EXPECT_EQ(g.stage.log.take(), "");            // deferred
    EXPECT_NE(g.w.find("menu_kid"), nullptr);
    g.stage.frame();
    // The new pan's start comes before any frame call, and destruction follows the order of the
    // requests. The lid went between the kid and the pan but has no Probe, so the child count
    // below has to show its end.
    EXPECT_EQ(g.stage.log.take(),
              "| pan:start menu_root:frame menu_kid:frame pan:frame menu_kid:hidden menu_kid:destroyed "
              "pan:hidden pan:destroyed");
    EXPECT_EQ(g.w.find("menu_kid"), nullptr);
    EXPECT_EQ(hidden.child_count(), 0u);
    EXPECT_TRUE(g.w.destroy_by_name("pan"));  // now the hidden one
    EXPECT_FALSE(g.w.destroy_by_name("pan"));
    g.stage.frame();
    ASSERT_EQ(g.w.roots().size(), 1u);
    EXPECT_EQ(g.w.roots()[0]->name(), "menu_root");
}

// ---------------------------------------------------------------- background loads

TEST(BackgroundLoad, HeldAtNinetyPercentUntilAllowed) {
    // The load is built during the first frame and then held, with progress standing at 0.9. Six
    // frames pass without a switch or a second build, so the count is 2: the menu and the oven.
    Game g;
    auto op = g.scenes.load_async("oven");
    ASSERT_NE(op, nullptr);
    EXPECT_LT(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    g.stage.frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    for (int i = 0; i < 5; ++i) g.stage.frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(g.scenes.current(), "menu");
    EXPECT_EQ(g.source.builds, 2);  // built once, held
    std::string held = g.stage.log.take();
    EXPECT_EQ(
        held,
        "| menu_root:frame menu_kid:frame | menu_root:frame menu_kid:frame | menu_root:frame menu_kid:frame "
        "| menu_root:frame menu_kid:frame | menu_root:frame menu_kid:frame | menu_root:frame menu_kid:frame");

    // The permission takes effect at the end of the next frame, so the menu still gets one full
    // frame before it is torn down.
    op->allow_activation = true;
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "oven");
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(op->is_done());
    std::string log = g.stage.log.take();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(log.rfind("| menu_root:frame menu_kid:frame menu_kid:hidden", 0), 0u) << log;
    EXPECT_NE(log.find("oven_root:start"), std::string::npos) << log;
}

// A refused background load returns null, so callers have to check before using the handle.
// Permission given before the first frame lets the build and the switch happen in that one frame.
TEST(BackgroundLoad, UnknownSceneAndBuildIndex) {
    Game g;
    EXPECT_EQ(g.scenes.load_async("attic"), nullptr);
    EXPECT_EQ(g.scenes.last_error(), "unknown scene \"attic\"; the current scene \"menu\" stays");
    auto op = g.scenes.load_async(1);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->scene(), "kitchen");
    op->allow_activation = true;
    g.stage.frame();
    EXPECT_EQ(g.scenes.current(), "kitchen");
}

// A failed build also counts as done. Code that waits for is_done must therefore look at failed as
// well before expecting the new scene.
TEST(BackgroundLoad, FailedBuildIsDoneAndFailed) {
    Game g;
    g.source.failing = "oven";
    auto op = g.scenes.load_async("oven");
    op->allow_activation = true;
    g.stage.frame();
    EXPECT_TRUE(op->is_done());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(g.scenes.current(), "menu");
}

// ---------------------------------------------------------------- statics

// Like a menu whose level table a later scene reads through a static.
class LevelMenu : public Script {
public:
    static void describe(Describe<LevelMenu>&) {}
    // Shares ownership of the script, so its memory and its data outlive the object it sat on.
    static std::shared_ptr<LevelMenu> ins;
    std::vector<int> stars;
    void on_created() override {
        stars = {3, 1, 2};
        // shared_from_this works only because a shared pointer already owns the script by the time
        // on_created runs. Its result is cast back to the concrete type.
        ins = std::static_pointer_cast<LevelMenu>(shared_from_this());
    }
};
std::shared_ptr<LevelMenu> LevelMenu::ins;

// Destroyed and freed are different states. After the load the Ref reads empty and owner() is
// null, but the static still reaches the script's own fields. Asking for its game object throws
// instead of returning null.
TEST(Statics, SharedPointerKeepsDataWhileHandlesReadEmpty) {
    Game g;
    g.stage.registry.add<LevelMenu>("LevelMenu");
    g.w.find("menu_root")->add<LevelMenu>();
    Ref<LevelMenu> handle = g.w.find("menu_root")->get_ref<LevelMenu>();
    ASSERT_TRUE(LevelMenu::ins);
    g.scenes.load("kitchen");
    g.stage.frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(LevelMenu::ins->destroyed());
    EXPECT_EQ(LevelMenu::ins->owner(), nullptr);
    EXPECT_EQ(LevelMenu::ins->stars, (std::vector<int>{3, 1, 2}));
    EXPECT_THROW(LevelMenu::ins->game_object(), EmptyHandleError);
    // A static lasts as long as the process, so without this the script would carry over into
    // later tests.
    LevelMenu::ins.reset();
}

}  // namespace
}  // namespace gb::test
