#include "tests/orders/orders_game.h"

#include <unistd.h>

#include <atomic>

#include "app/game_scripts.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"

namespace fs = std::filesystem;

namespace orders_test {

gb::Game::Options options(const fs::path& scenes_dir, uint64_t seed) {
    gb::Game::Options o;
    o.scenes_dir = scenes_dir;
    o.seed = seed;
    o.register_scripts = register_game_scripts;
    return o;
}

void reset_statics() {
    mainMenuScript::Mode = 0;
    cake_selection_script::cake_value = 0;
    cup_cake_selection_MN::cupCake_value = 0;
    cookies_selection_script_MN::cookies_value = 0;
    cakeMainMenu::ins.reset();
    cakeMainMenu::hint_active = false;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("gb_orders_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace orders_test
