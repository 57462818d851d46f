// The game's entry point: command line, services, the frame loop.
#include <SDL.h>

#include <filesystem>
#include <future>
#include <iostream>
#include <memory>

#include "app/check_scenes.h"
#include "app/data_paths.h"
#include "app/options.h"
#include "app/game_scripts.h"
#include "ads/ad_layer.h"
#include "ads/retention/ReminderChecker.h"
#include "audio_fx/sound_setting.h"
#include "core/toast_board.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/desktop/desktop_services.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/play_script.h"
#include "platform/net/net_services.h"
#include "platform/services/app_folders.h"
#include "platform/sdl/declared_picture_sizes.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/store/sqlite_store.h"

namespace fs = std::filesystem;

namespace {

std::string default_data_dir() {
    char* pref = SDL_GetPrefPath("Glimmerbake", "Glimmerbake");
    if (!pref) return (fs::temp_directory_path() / "glimmerbake").string();
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

int run(const AppOptions& opt) {
    gb::ScriptRegistry registry;
    register_game_scripts(registry);
    gb::ComponentCodecs codecs;
    gb::register_engine_codecs(codecs);

    DataPaths paths;
    std::string error;
    if (!find_data_paths(opt, paths, error)) {
        if (opt.help) {
            std::cout << help_text({}, default_data_dir_text());
            return 0;
        }
        std::cerr << "glimmerbake: " << error << "\n";
        return 2;
    }
    const fs::path& assets_dir = paths.assets;
    gb::JsonSceneSource source(paths.scenes, registry, codecs);

    if (opt.help) {
        std::cout << help_text(source.scene_list(), default_data_dir_text());
        return 0;
    }
    if (opt.check_scenes) return check_all_scenes(source, registry, assets_dir, std::cout) == 0 ? 0 : 1;
    if (!opt.scene.empty() && !source.has_scene(opt.scene)) {
        std::cerr << "glimmerbake: there is no scene \"" << opt.scene << "\" in " << paths.scenes.string()
                  << ". The scenes are:\n"
                  << scene_list_text(source.scene_list());
        return 2;
    }

    gb::PlayScript play;
    if (!opt.play_file.empty()) {
        std::string error;
        if (!gb::PlayScript::load(opt.play_file, play, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        play.trace = opt.trace;
    }

    std::unique_ptr<gb::Backend> backend;
    if (opt.headless)
        backend = std::make_unique<gb::HeadlessBackend>();
    else
        backend = std::make_unique<gb::SdlBackend>();
    gb::BackendOptions bopt;
    bopt.data_dir = opt.data_dir.empty() ? default_data_dir() : opt.data_dir;
    bopt.assets_dir = assets_dir.string();
    // The save file opens while the window and the renderer are made; nothing reads it before.
    auto store_opening = std::async(std::launch::async,
                                    [dir = bopt.data_dir] { return std::make_unique<gb::SqliteStore>(dir); });
    if (!backend->open(bopt, error)) {
        std::cerr << "glimmerbake: " << error << "\n";
        return 2;
    }

    const std::unique_ptr<gb::SqliteStore> opened_store = store_opening.get();
    gb::SqliteStore& store = *opened_store;
    gb::EngineSystems systems;  // the world calls these until it is gone
    gb::DeclaredPictureSizes picture_sizes(assets_dir);  // so does this one
    gb::AppFolders folders(bopt.data_dir, assets_dir);   // and this one
    // Headless runs stay off the network, so play scripts answer the same everywhere.
    gb::NetServices net({assets_dir / "config", bopt.data_dir, !opt.headless,
                         [](const std::string& line) { std::cerr << "glimmerbake: " << line << "\n"; }});
    ToastBoard toasts;                                   // and this one
    gb::DesktopServices desktop(bopt.data_dir);          // and these
    retention::ReminderChecker reminders;
    gb::World world(registry);
    world.set_store(&store);
    if (opt.seed) world.random().seed(*opt.seed);
    world.scenes().set_source(&source);
    world.scenes().trace = opt.trace;
    systems.attach(world);
    backend->attach(world);
    // Scripts ask for a picture's own size; in a window the renderer also
    // knows the pictures whose files declare none.
    if (auto* render = world.system<gb::RenderSystem>())
        picture_sizes.fallback = [render](std::string_view picture, gb::Vec2& pixels) {
            pixels = render->native_size(picture);
            return pixels.x > 0 && pixels.y > 0;
        };
    world.add_system(picture_sizes);
    world.add_system(folders);
    net.attach(world);
    world.add_system(toasts);
    ads::AdLayer ads;  // after the world: it leaves the world when it goes
    ads.attach(world);
    ads.use_house_networks();
    // Plays and seeded runs replay alike: their calendar runs with game time from a fixed date.
    desktop.attach(world, opt.seed.has_value() || !opt.play_file.empty());
    world.add_system(reminders);
    sound_setting::apply_stored(world);  // the child's mute choice holds from the first frame

    std::string first = opt.scene;
    if (first.empty()) first = world.scenes().name_of(0);
    if (first.empty()) {
        std::cerr << "glimmerbake: scenes/scene_list.txt names no scene to start with\n";
        return 2;
    }
    // A play script usually starts its own scene; without one we need a first scene now.
    if ((opt.play_file.empty() || !opt.scene.empty()) && !world.scenes().load_now(first)) return 2;

    int exit_code = 0;
    long frames_run = 0;
    bool window_closed = false;
    for (; opt.frames < 0 || frames_run < opt.frames; ++frames_run) {
        if (!backend->pump(world.input())) {
            window_closed = true;
            break;
        }
        if (!opt.play_file.empty()) {
            auto status = play.tick(world);
            if (status == gb::PlayScript::Status::Passed) {
                if (world.script_errors() > 0) {
                    // Every check held, but a script failed on the way: the play-through is broken.
                    std::cerr << opt.play_file << ": " << world.script_errors()
                              << " script error(s), the last: " << world.last_script_error() << "\n";
                    exit_code = 1;
                } else {
                    std::cout << "play: " << opt.play_file << " passed (" << play.size() << " commands)\n";
                }
                break;
            }
            if (status == gb::PlayScript::Status::Failed) {
                std::cerr << play.failure() << "\n";
                exit_code = 1;
                break;
            }
        }
        world.step(backend->frame_time());
        backend->present();
    }
    if (!opt.play_file.empty() && play.status() == gb::PlayScript::Status::Running) {
        std::cerr << opt.play_file << ": stopped after " << frames_run << " frames ("
                  << (window_closed ? "the game was quit" : "the --frames limit") << ") before the script ended, at line "
                  << play.current_line() << "\n";
        exit_code = 1;
    }
    store.flush();
    backend->close();
    return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opt = parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opt) {
        std::cerr << "glimmerbake: " << error << "\n" << usage_text();
        return 2;
    }
    return run(*opt);
}
