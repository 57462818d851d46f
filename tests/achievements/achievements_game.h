#pragma once
// A headless game for the achievement tests: the game's scripts, this
// folder's fixture scenes (or the game's own), and every class-wide value of
// the achievements and the wallet cleared before and after each test.
#include <filesystem>

#include "platform/headless/game.h"

namespace achievements_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;
inline const std::filesystem::path kFixtures = kSource / "tests/achievements/scenes";

gb::Game::Options options(const std::filesystem::path& scenes_dir = kFixtures,
                          const std::filesystem::path& data_dir = {});

void reset_statics();

}  // namespace achievements_test
