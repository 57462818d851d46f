/*
 * Supplies what the judge tests share: game options for a scene folder and seed, and a reset of
 * the static values that would otherwise carry over from one test to the next in the same process.
 */
#include "tests/judge/judge_game.h"

#include "core/GameManager.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/Wating_for_hint_script.h"
#include "tests/support/game_options.h"

namespace judge_test {

gb::Game::Options options(const std::filesystem::path& scenes_dir, uint64_t seed) {
    return gb::test::game_options(scenes_dir, {}, seed);
}

void reset_statics() {
    mainMenuScript::Mode = 0;
    mainMenuScript::level_played_count_baby = 0;
    mainMenuScript::level_played_count_nob = 0;
    cake_selection_script::cake_value = 0;
    cakeMainMenu::ins.reset();
    cakeMainMenu::hint_active = false;
    // The one value that does not go back to zero or false: the score starts from 1.
    Menu_order_selection::Menu_order_points = 1.0f;
    Wating_for_hint_order::popup_value_ORDER = false;
    Wating_for_hint_script::popup_value = false;
    GameManager::Instance().is_active = false;
}

}  // namespace judge_test
