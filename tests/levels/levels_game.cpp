/*
 * Builds and tears down the headless game that the level tests drive. Each LevelsGame takes a
 * temporary folder of its own, clears the static state, then starts a gb::Game on that folder. A
 * restart swaps in a new game on the same folder, so stored values carry over. Opening a scene
 * goes through the main menu first when no menu instance is live.
 */
#include "tests/levels/levels_game.h"

#include <unistd.h>

#include <atomic>

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/LevelCompleteManager.h"
#include "economy/PopUpHandler.h"
#include "economy/UnlockLevelWithCoin.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/store.h"

namespace fs = std::filesystem;

namespace levels_test {

void reset_statics() {
    CoinHandler::Instance.reset();
    PopUpHandler::Instance.reset();
    UnlockLevelWithCoin::_inst.reset();
    LevelCompleteManager::Instance.reset();
    MenuSelection::inst.reset();
    cakeMainMenu::ins.reset();
    mainMenuScript::Mode = 0;
    mainMenuScript::level_played_count_baby = 0;
    mainMenuScript::level_played_count_nob = 0;
    Menu_order_selection::Menu_order_points = 1.0f;
    cake_selection_script::cake_value = 0;
    GameManager::Instance().levelNo = 0;
    GameManager::Instance()._TotalEarnCoin = 0;
}

LevelsGame::LevelsGame(const fs::path& scenes_dir) : scenes_dir_(scenes_dir) {
    // The process id keeps test processes apart, the counter keeps games within one process apart.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("gb_levels_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    reset_statics();
    restart();
}

LevelsGame::~LevelsGame() {
    // The game goes first, while its folder and the statics its scripts use are still there.
    game_.reset();
    reset_statics();
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void LevelsGame::restart() {
    // Destroyed before its successor is built, so two games never share the folder.
    game_.reset();
    gb::Game::Options o;
    o.scenes_dir = scenes_dir_;
    o.data_dir = dir_;
    o.register_scripts = register_game_scripts;
    game_ = std::make_unique<gb::Game>(o);
}

bool LevelsGame::open(const std::string& scene) {
    if (!cakeMainMenu::ins) {
        game_->store().set_int("privacy", 1);
        if (!game_->load("MainMene")) return false;
        game_->frame();
    }
    if (!game_->load(scene)) return false;
    game_->frames(2);
    return true;
}

}  // namespace levels_test
