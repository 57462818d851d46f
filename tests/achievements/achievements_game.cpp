/*
 * Builds the options of a test game and empties the class-wide state that would otherwise carry
 * over from one game to the next in the same process.
 */
#include "tests/achievements/achievements_game.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementUpdater.h"
#include "achievements/RGF_GameData.h"
#include "achievements/RGF_GlobalConstant.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "tests/support/game_options.h"

namespace fs = std::filesystem;

namespace achievements_test {

gb::Game::Options options(const fs::path& scenes_dir, const fs::path& data_dir) {
    return gb::test::game_options(scenes_dir, data_dir);
}

// Clears only values held in memory; the store is not touched, so a test that reopens the same
// data folder still finds its saved progress.
void reset_statics() {
    AchievementUpdater::Instance.reset();
    RGF_GameData::Instance.reset();
    AchievementManager::instance.reset();
    AchievementManager::achivementKeys.clear();
    AchievementManager::achivementName.clear();
    AchievementManager::achivementTargetPrograss.clear();
    AchievementManager::achivementList.clear();
    RGF_GlobalConstant::notificationCount = 0;
    CoinHandler::Instance.reset();
    PopUpHandler::Instance.reset();
}

}  // namespace achievements_test
