#pragma once
// The headless game's options the game-level test folders start from: the
// game's own scripts on the given scenes and store folder.
#include <cstdint>
#include <filesystem>

#include "app/game_scripts.h"
#include "platform/headless/game.h"

namespace gb::test {

inline gb::Game::Options game_options(const std::filesystem::path& scenes_dir, const std::filesystem::path& data_dir,
                                      uint64_t seed = 1) {
    gb::Game::Options o;
    o.scenes_dir = scenes_dir;
    o.data_dir = data_dir;
    o.seed = seed;
    o.register_scripts = register_game_scripts;
    return o;
}

}  // namespace gb::test
