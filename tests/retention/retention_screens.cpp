// Runs a play script in a real window with the three links configured (the
// shipped game has none, which hides the rate pop-up and the link buttons),
// for the screenshots of docs/screens:
//   xvfb-run -a -s "-screen 0 1920x1080x24" BUILD/tests/retention/retention_screens
//   tests/retention/screens.play
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_scripts.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/headless/play_script.h"
#include "platform/sdl/declared_picture_sizes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/remote_config.h"
#include "platform/services/toast.h"
#include "platform/store/sqlite_store.h"

namespace fs = std::filesystem;

// Returns 0 when the play passed, 1 when it failed or the window was closed before its end, and 2
// when the arguments, the script or the window could not be used.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: retention_screens PLAY\n");
        return 2;
    }
    std::string error;
    gb::PlayScript play;
    // The script is read before any window opens, so a mistake in it ends the run at once.
    if (!gb::PlayScript::load(argv[1], play, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    gb::ScriptRegistry registry;
    // The scene source below is built on the registry and the codecs, so both are filled first.
    register_game_scripts(registry);
    gb::ComponentCodecs codecs;
    gb::register_engine_codecs(codecs);
    gb::JsonSceneSource source(GB_SOURCE_DIR "/scenes", registry, codecs);
    const fs::path data = fs::temp_directory_path() / "gb-retention-screens";
    // Starts from an empty folder, so progress saved by an earlier run cannot change what the
    // screens show.
    fs::remove_all(data);
    fs::create_directories(data);

    gb::SdlBackend backend(gb::SdlOptions{.audio = false});
    gb::BackendOptions options;
    options.title = "Glimmerbake screens";
    options.data_dir = data.string();
    options.assets_dir = GB_SOURCE_DIR "/assets";
    if (!backend.open(options, error)) {
        std::fprintf(stderr, "retention_screens: %s\n", error.c_str());
        return 2;
    }
    // Stays 1 unless the play passes, which also covers a window closed halfway.
    int code = 1;
    {
        // The store lives in the inner block so that its database is closed before the folder
        // under it is deleted at the end.
        gb::SqliteStore store(data.string());
        gb::EngineSystems systems;
        gb::DeclaredPictureSizes sizes(GB_SOURCE_DIR "/assets");
        gb::MemoryRemoteConfig config;
        config.set("rates_us", std::string("https://store.test/glimmerbake"));
        config.set("moreGames", std::string("https://store.test/maker"));
        config.set("privacypolicy", std::string("https://pages.test/privacy"));
        gb::World world(registry);
        // The store and the scene source are in place before the first tick, since the play may
        // start a scene or read the store straight away.
        world.set_store(&store);
        world.scenes().set_source(&source);
        systems.attach(world);
        backend.attach(world);
        world.add_system(sizes);
        world.add_system(config);
        while (backend.pump(world.input())) {
            // The script acts before the world steps, so what it does takes effect in the same
            // frame. A finished play leaves the loop without another step or picture.
            auto status = play.tick(world);
            if (status == gb::PlayScript::Status::Passed) {
                code = 0;
                break;
            }
            if (status == gb::PlayScript::Status::Failed) {
                std::fprintf(stderr, "%s\n", play.failure().c_str());
                break;
            }
            world.step(backend.frame_time());
            backend.present();
        }
        // Closed while the world it is attached to still exists.
        backend.close();
    }
    fs::remove_all(data);
    return code;
}
