/*
 * Checks the scene-opening methods of LoadScene by calling them by name, in a game built on a
 * scratch folder of scenes. Each test loads kitchen_step, attaches a registry-made script to a new
 * object, calls a method and steps frames before reading which scene is open. One test uses
 * targets that exist, the other a target absent from the folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LoadScene.h"
#include "platform/engine/store.h"
#include "tests/game/flow_game.h"

namespace {

using flow_test::FlowGame;
using flow_test::ScratchScenes;

TEST(LoadSceneButtons, OpenTheWiredSceneOrAfterACharacterChoiceTheMenu) {
    ScratchScenes dir({}, {"MainMene", "kitchen_step", "loader_target"});
    struct Case {
        const char* method;
        int arg;
        const char* opens;
        int stored;  // "Selected_Ch", -1: not written
    };
    const Case cases[] = {
        {"LoadNextScene", 0, "loader_target", -1},
        {"LoadMomDress", 0, "loader_target", -1},
        {"SelectCharacter", 3, "MainMene", 3},
    };
    for (const auto& c : cases) {
        FlowGame g(dir.dir());
        ASSERT_TRUE(g->load("kitchen_step"));
        auto script = g->registry().create("LoadScene");
        static_cast<LoadScene&>(*script)._SceneName = "loader_target";
        g->world().create("Buttons").add_component(script);
        ASSERT_TRUE(script->call(c.method, c.arg));
        g->frame();
        EXPECT_EQ(g.scene(), c.opens) << c.method;
        // A negative value asks for the key to be absent, which get_int alone could not tell apart
        // from a stored default.
        if (c.stored < 0)
            EXPECT_FALSE(g->store().has_key("Selected_Ch")) << c.method;
        else
            EXPECT_EQ(g->store().get_int("Selected_Ch"), c.stored);
    }
}

TEST(LoadSceneButtons, AnUnknownSceneLeavesTheCurrentOne) {
    ScratchScenes dir({}, {"kitchen_step"});
    FlowGame g(dir.dir());
    ASSERT_TRUE(g->load("kitchen_step"));
    auto script = g->registry().create("LoadScene");
    static_cast<LoadScene&>(*script)._SceneName = "MomSelection";
    g->world().create("Buttons").add_component(script);
    script->call("LoadMomDress");
    g->frames(2);
    EXPECT_EQ(g.scene(), "kitchen_step");
    // The error must name the requested scene, which ties the failure to this call and not to some
    // other load.
    EXPECT_NE(g->world().scenes().last_error().find("MomSelection"), std::string::npos);
}

}  // namespace
