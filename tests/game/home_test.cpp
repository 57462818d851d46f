/*
 * Plays through the ways back to the menu and checks which kept objects survive, which scene is
 * current and how many ads were asked for. Each run first loads the scene that supplies the kept
 * objects, then the scene under test, and only then sets the game mode. The button tapped decides
 * the rest: one drops objects by mode and leaves after a delay, one leaves at once with
 * everything, and one also shows the decoration ad caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/finish/decoration_controler_script.h"
#include "menus/mainMenuScript.h"
#include "tests/game/flow_game.h"
#include "tests/game/test_scripts.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

// kept_left reports names in this order, so the expected lists in the tables must follow it too.
const char* const kKept[] = {"OrderControler", "Menu_selection", "tray_with_order"};

class Home : public ::testing::Test {
protected:
    Home() : dir_({}, {"MainMene", "kept_objects", "kitchen_step", "decoration_cake", "levelSelecion"}) {}
    // Mode is static and would otherwise leak into the next test.
    void TearDown() override { mainMenuScript::Mode = 0; }

    // A play-through in `mode` that has reached `scene`, carrying the kept objects.
    std::unique_ptr<FlowGame> reach(int mode, const char* scene) {
        // The frame between the two loads lets the kept objects run before their scene goes.
        // Failures are reported with EXPECT because ASSERT can't be used in a function that
        // returns a value.
        auto g = std::make_unique<FlowGame>(dir_.dir());
        EXPECT_TRUE((*g)->load("kept_objects"));
        (*g)->frame();
        EXPECT_TRUE((*g)->load(scene));
        mainMenuScript::Mode = mode;
        return g;
    }
    static std::vector<std::string> kept_left(FlowGame& g) {
        std::vector<std::string> out;
        for (const char* name : kKept)
            if (g->find(name)) out.push_back(name);
        return out;
    }

    ScratchScenes dir_;
};

TEST_F(Home, KeptObjectsSurviveSceneLoadsAtTheirPlace) {
    auto g = reach(0, "kitchen_step");
    EXPECT_EQ(kept_left(*g),
              (std::vector<std::string>{"OrderControler", "Menu_selection", "tray_with_order"}));
    gb::GameObject* tray = (*g)->find("tray_with_order");
    EXPECT_EQ(tray->parent(), nullptr);
    EXPECT_EQ(tray->world_position(), (gb::Vec3{2.5f, 0.5f, 0}));
    // Ordinary objects of the first scene must be gone, which shows that survival is specific to
    // the kept ones.
    EXPECT_EQ((*g)->find("Scenery"), nullptr);
    EXPECT_EQ((*g)->find("Table"), nullptr);
    ASSERT_TRUE((*g)->load("decoration_cake"));
    EXPECT_EQ(kept_left(*g).size(), 3u);
}

TEST_F(Home, HomeButtonDropsTheModesKeptObjectsAndGoesToTheMenu) {
    struct Case {
        int mode;
        const char* scene;
        bool tray_gone_before;  // the tray is looked for, not required
        std::vector<std::string> left;
        int interstitials;
    };
    // What is dropped depends on mode and scene together: in mode 3 the tray survives leaving
    // kitchen_step but not decoration_cake. From levelSelecion nothing is dropped and no ad is
    // shown.
    const Case cases[] = {
        {1, "kitchen_step", false, {"Menu_selection"}, 1},
        {1, "kitchen_step", true, {"Menu_selection"}, 1},
        {1, "decoration_cake", false, {"Menu_selection"}, 1},
        {3, "kitchen_step", false, {"OrderControler", "tray_with_order"}, 1},
        {3, "decoration_cake", false, {"OrderControler"}, 1},
        {2, "decoration_cake", false, {"OrderControler", "Menu_selection"}, 1},
        {2, "levelSelecion", false, {"OrderControler", "Menu_selection", "tray_with_order"}, 0},
        {0, "levelSelecion", false, {"OrderControler", "Menu_selection", "tray_with_order"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " in " + c.scene);
        auto g = reach(c.mode, c.scene);
        // Removes the tray beforehand to show that the button copes with its absence: the outcome
        // matches the row above and no script error is logged.
        if (c.tray_gone_before) (*g)->world().destroy_by_name("tray_with_order");
        ASSERT_TRUE((*g)->tap("HomeButton"));
        EXPECT_EQ(kept_left(*g), c.left);
        EXPECT_EQ(g->scene(), c.scene);  // the menu follows 0.1 s later
        // Objects are dropped on the tap itself, while the ad and the scene change come later;
        // 0.15 s is enough to pass the 0.1 s delay.
        EXPECT_EQ(g->ads.count("show_interstitial"), 0);
        (*g)->run_for(0.15);
        EXPECT_EQ(g->scene(), "MainMene");
        EXPECT_EQ(kept_left(*g), c.left);
        EXPECT_EQ(g->ads.count("show_interstitial"), c.interstitials);
        EXPECT_EQ((*g)->world().script_errors(), 0) << (*g)->world().last_script_error();
    }
}

TEST_F(Home, ModeSelectionHomeGoesStraightBackKeepingEverything) {
    auto g = reach(1, "kitchen_step");
    ASSERT_TRUE((*g)->tap("ModesButton"));
    EXPECT_EQ(g->scene(), "MainMene");
    EXPECT_EQ(kept_left(*g).size(), 3u);
    EXPECT_EQ(g->ads.count("show_interstitial"), 0);
}

TEST_F(Home, FinishedGameDropsKeptObjectsAndAsksTheDecorationAdCallerOnce) {
    struct Case {
        int mode;
        const char* scene;
        bool caller_hidden;
        std::vector<std::string> left;
        int ad_requests;  // times the ad caller was shown
    };
    const Case cases[] = {
        {1, "decoration_cake", true, {"Menu_selection"}, 1},
        {3, "decoration_cake", true, {"OrderControler"}, 1},
        {2, "decoration_cake", true, {"OrderControler", "Menu_selection"}, 1},
        {2, "decoration_cake", false, {"OrderControler", "Menu_selection"}, 0},
        {1, "kitchen_step", true, {"Menu_selection", "tray_with_order"}, 0},
        {3, "kitchen_step", true, {"OrderControler", "tray_with_order"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " in " + c.scene);
        auto g = reach(c.mode, c.scene);
        gb::World& w = (*g)->world();
        gb::GameObject* caller = nullptr;
        // Visits every object because find skips inactive ones, and the caller may be hidden.
        w.visit_all([&](gb::GameObject& o) {
            if (o.name() == "AdsCaller") caller = &o;
        });
        ASSERT_NE(caller, nullptr);
        if (!c.caller_hidden) caller->set_active(true);
        // Shared ownership keeps the object and its counter readable after the scene change, when
        // counter would otherwise dangle.
        auto keep_caller = caller->shared_from_this();  // read after its scene is gone
        auto* counter = caller->get<flow_test::ShowCounter>();
        // Loading or the activation above may already have counted a show, so only the difference
        // is compared.
        const int shown_before = counter->shown;
        // The test supplies the controller itself and sets inst by hand, so that the button's
        // script can reach the caller through it.
        auto& controller = w.create("DecorationController").add<decoration_controler_script>();
        controller.Ads_caller = caller->ref();
        decoration_controler_script::inst = controller.game_object().get_ref<decoration_controler_script>();

        ASSERT_TRUE((*g)->tap("FinishedButton"));
        EXPECT_EQ(g->scene(), "MainMene");
        EXPECT_EQ(kept_left(*g), c.left);
        EXPECT_EQ(counter->shown - shown_before, c.ad_requests);
        // inst is a reference that turns empty when its object is destroyed, so it must test false
        // once the menu has loaded.
        EXPECT_FALSE(decoration_controler_script::inst);  // gone with its scene
        EXPECT_EQ(w.script_errors(), 0) << w.last_script_error();
    }
}

}  // namespace
