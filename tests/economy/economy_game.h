#pragma once
// A headless game for the wallet tests: the game's scripts, this folder's
// fixture scenes (or the game's own), and the live-instance statics cleared
// before and after each test.
#include <filesystem>
#include <string>

#include "platform/headless/game.h"
#include "tests/support/temp_dir.h"

namespace economy_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;
inline const std::filesystem::path kFixtures = kSource / "tests/economy/scenes";

gb::Game::Options options(const std::filesystem::path& scenes_dir = kFixtures,
                          const std::filesystem::path& data_dir = {});

void reset_statics();

// A folder of its own for one test, removed when the test ends.
using TempDir = gb::test::TempDir;

}  // namespace economy_test
