#pragma once
// A headless game for the order tests: the game's scripts, the real scenes
// (or a folder of fixtures), and the class-wide values these scripts share
// put back to their start values before and after each test.
#include <filesystem>
#include <string>

#include "platform/headless/game.h"

namespace orders_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;
inline const std::filesystem::path kFixtures = kSource / "tests/orders/scenes";

// `scenes_dir` empty: the game's own scenes/.
gb::Game::Options options(const std::filesystem::path& scenes_dir = {}, uint64_t seed = 1);

// Resets the mode, the recipe choices, the main menu's tables and the hint flag.
void reset_statics();

// A folder of its own for one test, removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orders_test
