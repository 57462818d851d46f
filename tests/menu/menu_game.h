#pragma once
// A headless game for the menu tests on the real files of the scenes this
// part of the game owns (copied with the shared templates into a folder of
// the test's own), with the game's class-wide values back at their defaults
// and a recording error reporter. The scenes a menu leads to are left out on
// purpose: asking for one is then reported by the engine as an unknown
// scene, whatever state those scenes are in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/store.h"
#include "platform/headless/game.h"
#include "platform/services/error_reporter.h"

namespace menu_test {

// Puts every class-wide value the menus touch back to its default.
void reset_statics();

class MenuGame {
public:
    MenuGame();
    ~MenuGame();

    gb::Game& operator*() { return *game_; }
    gb::Game* operator->() { return game_.get(); }
    const std::string& scene() { return game_->world().scenes().current(); }

    // The scene is running now, or was asked for and reported as unknown.
    bool requested(std::string_view name);
    // Active in the scene tree (find sees active objects only).
    bool shown(std::string_view name) { return game_->find(name) != nullptr; }
    // The scene the main menu's loader copy was sent to ("" before it made one).
    std::string loader_target();

    gb::RecordingErrorReporter reporter;

private:
    std::filesystem::path scenes_;
    std::unique_ptr<gb::Game> game_;
};

// Loads "MainMene" with the consent already given, and runs its first frame.
void open_menu(MenuGame& g, int free_games = 0, int order_games = 0);

}  // namespace menu_test
