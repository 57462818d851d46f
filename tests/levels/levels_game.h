#pragma once
// A headless game on the real scenes for the ladder, lock and reward tests,
// with a store of its own (a fresh install unless a test writes keys first)
// and the live-instance statics cleared around each test.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/game.h"

namespace levels_test {

void reset_statics();

class LevelsGame {
public:
    // `scenes_dir` empty: the game's scenes/.
    explicit LevelsGame(const std::filesystem::path& scenes_dir = {});
    ~LevelsGame();
    LevelsGame(const LevelsGame&) = delete;
    LevelsGame& operator=(const LevelsGame&) = delete;

    // The same store in a new game: the app restarted.
    void restart();
    // The main menu once (its level tables), then `scene`.
    bool open(const std::string& scene);

    gb::Game& g() { return *game_; }
    const std::filesystem::path& data_dir() const { return dir_; }

private:
    std::filesystem::path scenes_dir_;
    std::filesystem::path dir_;
    std::unique_ptr<gb::Game> game_;
};

}  // namespace levels_test
