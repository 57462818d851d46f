#include "tests/economy/economy_game.h"

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"

namespace fs = std::filesystem;

namespace economy_test {

gb::Game::Options options(const fs::path& scenes_dir, const fs::path& data_dir) {
    return {.scenes_dir = scenes_dir, .data_dir = data_dir, .register_scripts = register_game_scripts};
}

void reset_statics() {
    CoinHandler::Instance.reset();
    PopUpHandler::Instance.reset();
    GameManager::Instance()._TotalEarnCoin = 0;
}

}  // namespace economy_test
