/*
 * Builds the headless games that the parents' tests run on, and offers the small steps they share:
 * opening the menu with consent given, finding the gate, pressing its keys and making a folder for
 * a save.
 */
#include "tests/parents/parents_game.h"

#include <unistd.h>

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "core/ParentalGate.h"
#include "core/PlayTimeKeeper.h"
#include "core/persistent_keys.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/store.h"
#include "tests/support/menu_statics.h"

namespace parents_test {

std::unique_ptr<gb::Game> make_game(const std::filesystem::path& data_dir) {
    // Class-wide values outlive a game within one process, so they are reset before the next game
    // is built.
    gb::test::reset_menu_statics();
    gb::Game::Options o;
    o.data_dir = data_dir;
    o.register_scripts = register_game_scripts;
    return std::make_unique<gb::Game>(o);
}

void open_menu(gb::Game& g) {
    g.store().set_int(keys::privacy, 1);
    g.load("MainMene");
    g.frames(3);
}

ParentalGate* gate(gb::Game& g) {
    gb::GameObject* o = g.find("parental_gate(Clone)");
    return o ? o->get<ParentalGate>() : nullptr;
}

bool tap_digit(gb::Game& g, int digit) {
    bool ok = g.tap("Key" + std::to_string(digit));
    g.frame();
    return ok;
}

std::filesystem::path temp_dir(std::string_view tag) {
    // The counter separates calls within one run, and the process id separates runs going on at
    // the same time.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("gb_parents_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace parents_test
