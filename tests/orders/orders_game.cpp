/*
 * Builds the game options for the order tests and puts the scripts' static values back to their
 * start. Statics outlive any one gb::Game, so without the reset a choice made in one test would
 * reach the next.
 */
#include "tests/orders/orders_game.h"

#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "tests/support/game_options.h"

namespace fs = std::filesystem;

namespace orders_test {

gb::Game::Options options(const fs::path& scenes_dir, uint64_t seed) {
    return gb::test::game_options(scenes_dir, {}, seed);
}

void reset_statics() {
    mainMenuScript::Mode = 0;
    cake_selection_script::cake_value = 0;
    cup_cake_selection_MN::cupCake_value = 0;
    cookies_selection_script_MN::cookies_value = 0;
    cakeMainMenu::ins.reset();
    cakeMainMenu::hint_active = false;
}

}  // namespace orders_test
