#pragma once
// A headless game on the real scenes for the judge, eating, hint and star
// tests, with the class-wide values they share put back around each test.
#include <filesystem>

#include "platform/headless/game.h"

namespace judge_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;
inline const std::filesystem::path kFixtures = kSource / "tests/judge/scenes";

gb::Game::Options options(const std::filesystem::path& scenes_dir = {}, uint64_t seed = 1);
void reset_statics();

}  // namespace judge_test
