// The game's own scenes, loaded in the background as its loading screens do,
// show their first frame without making a raster then: pictures that scripts
// choose when the scene starts (a random order, the judges) are among those
// prepared ahead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_scripts.h"
#include "core/persistent_keys.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "platform/store/memory_store.h"
#include "tests/sdl/backend_fixture.h"

namespace gb {
namespace {

class GamePreload : public test::BackendTest {
protected:
    struct Game {
        ScriptRegistry registry;
        ComponentCodecs codecs;
        JsonSceneSource source{GB_SOURCE_DIR "/scenes", registry, codecs};
        MemoryStore store;
        EngineSystems systems;
        World world{registry};
    };
    void SetUp() override {
        open(640, 360);
        ASSERT_TRUE(opened) << open_error;
        game = std::make_unique<Game>();
        register_game_scripts(game->registry);
        register_engine_codecs(game->codecs);
        game->world.set_store(&game->store);
        game->world.scenes().set_source(&game->source);
        game->systems.attach(game->world);
        backend->attach(game->world);
    }
    void TearDown() override {
        test::BackendTest::TearDown();  // the backend lets go of the world first
        game.reset();
    }
    void step() {
        backend->pump(game->world.input());
        game->world.step(1.0 / 60);
        backend->present();
    }
    PictureCache& pictures() { return backend->render_system()->pictures(); }

    std::unique_ptr<Game> game;
};

TEST_F(GamePreload, ABackgroundLoadedScenesFirstFrameMakesNoRaster) {
    for (const char* scene : {"orderScene", "FinalScene", "cake_mixing", "decoration_cake"}) {
        auto op = game->world.scenes().load_async(scene);
        ASSERT_NE(op, nullptr) << scene;
        step();
        ASSERT_TRUE(op->built()) << scene;
        pictures().wait_prepared();
        const int made = pictures().made_when_drawn();
        op->allow_activation = true;
        step();
        ASSERT_EQ(game->world.scenes().current(), scene);
        EXPECT_EQ(pictures().made_when_drawn(), made) << scene;
    }
}

// The timed loading screen builds the menu while its bar fills; the menu's first frame finds its pictures.
TEST_F(GamePreload, TheLoadingScreenPreparesTheMenu) {
    game->store.set_int(keys::privacy, 1);  // no consent panel over the menu
    ASSERT_TRUE(game->world.scenes().load_now("LoadingScene"));
    step();
    pictures().wait_prepared();
    int made = pictures().made_when_drawn();
    for (int i = 0; i < 200 && game->world.scenes().current() == "LoadingScene"; ++i) {
        made = pictures().made_when_drawn();
        step();
    }
    ASSERT_EQ(game->world.scenes().current(), "MainMene");
    EXPECT_EQ(pictures().made_when_drawn(), made);
}

}  // namespace
}  // namespace gb
