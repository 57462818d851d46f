#pragma once
// A headless game on the real scenes for the face and decoration tests, with
// the class-wide values these steps share put back to their start values.
#include <filesystem>
#include <string_view>

#include "platform/headless/game.h"

namespace decor_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;

gb::Game::Options options();
void reset_statics();

// Resets the statics, makes the game and keeps the statics clean after it.
class DecorGame {
public:
    DecorGame();
    ~DecorGame();
    gb::Game& operator*() { return *game_; }
    gb::Game* operator->() { return game_.get(); }

private:
    std::unique_ptr<gb::Game> game_;
};

// Loads `scene` in `mode` and runs its first frame.
void start(gb::Game& g, std::string_view scene, int mode);
// Presses at the centre of the named object and lets go there.
void tap_at(gb::Game& g, std::string_view name, gb::Vec2 offset_world = {0, 0});
// How many start records the mixer has for the clip.
size_t plays(gb::Game& g, std::string_view clip);

}  // namespace decor_test
