#pragma once
// A headless game for the order tests: the game's scripts, the real scenes
// (or a folder of fixtures), and the class-wide values these scripts share
// put back to their start values before and after each test.
#include <filesystem>
#include <string>

#include "platform/headless/game.h"
#include "tests/support/temp_dir.h"

namespace orders_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;
inline const std::filesystem::path kFixtures = kSource / "tests/orders/scenes";

// `scenes_dir` empty: the game's own scenes/.
gb::Game::Options options(const std::filesystem::path& scenes_dir = {}, uint64_t seed = 1);

// Resets the mode, the recipe choices, the main menu's tables and the hint flag.
void reset_statics();

// A folder of its own for one test, removed when the test ends.
using TempDir = gb::test::TempDir;

}  // namespace orders_test
