#include "tests/economy/economy_game.h"

#include <unistd.h>

#include <atomic>

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"

namespace fs = std::filesystem;

namespace economy_test {

gb::Game::Options options(const fs::path& scenes_dir, const fs::path& data_dir) {
    gb::Game::Options o;
    o.scenes_dir = scenes_dir;
    o.data_dir = data_dir;
    o.register_scripts = register_game_scripts;
    return o;
}

void reset_statics() {
    CoinHandler::Instance.reset();
    PopUpHandler::Instance.reset();
    GameManager::Instance()._TotalEarnCoin = 0;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("gb_economy_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace economy_test
