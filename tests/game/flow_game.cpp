/*
 * Builds the headless game used by the flow tests, along with the temporary scenes folders it can
 * run on. A folder is filled with copies before the game is pointed at it, and the game registers
 * the real scripts as well as the test ones, so fixture scenes can use both.
 */
#include "tests/game/flow_game.h"

#include <unistd.h>

#include <atomic>

#include "app/game_scripts.h"
#include "tests/game/test_scripts.h"

namespace fs = std::filesystem;

namespace flow_test {

void register_test_scripts(gb::ScriptRegistry& r) {
    r.add<TemplateRef>("TemplateRef");
    r.add<ShowCounter>("ShowCounter");
}

ScratchScenes::ScratchScenes(std::initializer_list<const char*> real_scenes,
                             std::initializer_list<const char*> fixtures) {
    // The process id separates test processes running in parallel, and the counter separates
    // folders within one process.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("gb_flow_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path fixture_dir = kSource / "tests/game/fixtures/scenes";
    for (const char* name : real_scenes)
        fs::copy_file(kSource / "scenes" / (std::string(name) + ".json"),
                      dir_ / (std::string(name) + ".json"));
    for (const char* name : fixtures)
        fs::copy_file(fixture_dir / (std::string(name) + ".json"), dir_ / (std::string(name) + ".json"));
    fs::copy_file(fixture_dir / "scene_list.txt", dir_ / "scene_list.txt");
    fs::copy(kSource / "scenes/templates", dir_ / "templates", fs::copy_options::recursive);
}

ScratchScenes::~ScratchScenes() {
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

namespace {
gb::Game::Options options(const fs::path& scenes_dir) {
    gb::Game::Options o;
    o.scenes_dir = scenes_dir;
    o.register_scripts = [](gb::ScriptRegistry& r) {
        register_game_scripts(r);
        register_test_scripts(r);
    };
    return o;
}
}  // namespace

// ads refers into game_, so game_ has to be declared, and therefore built, first.
FlowGame::FlowGame(const fs::path& scenes_dir) : game_(options(scenes_dir)), ads(game_.ads()) {}

}  // namespace flow_test
