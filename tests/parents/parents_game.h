#pragma once
// A headless game on the real scenes for the parents' corner tests, with the
// menus' class-wide values back at their defaults.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/headless/game.h"

class ParentalGate;

namespace parents_test {

// An in-memory store unless `data_dir` is given (then the real save file).
std::unique_ptr<gb::Game> make_game(const std::filesystem::path& data_dir = {});
// "MainMene" with the consent given, after its first frames.
void open_menu(gb::Game& g);
// The gate over the scene now, or null.
ParentalGate* gate(gb::Game& g);
// Taps the keypad key of one digit; false when it is not there.
bool tap_digit(gb::Game& g, int digit);
// A fresh folder under the temp folder.
std::filesystem::path temp_dir(std::string_view tag);

}  // namespace parents_test
