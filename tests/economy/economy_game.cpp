/*
 * Builds the options for the economy tests' games and clears the process-wide statics, which
 * outlive a Game and would carry an instance or a tally into the next.
 */
#include "tests/economy/economy_game.h"

#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "tests/support/game_options.h"

namespace fs = std::filesystem;

namespace economy_test {

gb::Game::Options options(const fs::path& scenes_dir, const fs::path& data_dir) {
    return gb::test::game_options(scenes_dir, data_dir);
}

void reset_statics() {
    CoinHandler::Instance.reset();
    PopUpHandler::Instance.reset();
    GameManager::Instance()._TotalEarnCoin = 0;
}

}  // namespace economy_test
