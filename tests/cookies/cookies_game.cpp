/*
 * Runs a headless game for the cookies tests. The constructor clears the class-wide values, loads
 * the scene and runs one frame, and the destructor clears the values again, since statics outlive
 * the game and would leak into the next test. The pointer helper finds its objects by name, so a
 * missing one throws instead of letting a test go on.
 */
#include "tests/cookies/cookies_game.h"

#include <stdexcept>
#include <string>

#include "app/game_scripts.h"
#include "kitchen/finish/cookies_MaskDetect_MN.h"
#include "kitchen/prep/cookies_selection_script_MN.h"

namespace cookies_test {

namespace {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}

}  // namespace

void reset_statics() {
    cookies_selection_script_MN::cookies_value = 0;
    cookies_MaskDetect_MN::check_is_knif = false;
    cookies_MaskDetect_MN::parti_run = false;
}

CookiesGame::CookiesGame(std::string_view scene) : g(options()) {
    reset_statics();
    if (!g.load(scene)) throw std::runtime_error(g.world().scenes().last_error());
    g.frame();
}

CookiesGame::~CookiesGame() {
    reset_statics();
}

gb::GameObject& CookiesGame::obj(std::string_view name) {
    gb::GameObject* o = g.find(name);
    if (!o) throw std::runtime_error("no active object " + std::string(name));
    return *o;
}

void CookiesGame::hold_over(std::string_view name, std::string_view to) {
    const gb::Vec2 from = g.screen_point(obj(name));
    const gb::Vec2 target = g.screen_point(obj(to));
    g.press_at(from);
    constexpr int kSteps = 8;
    // Moves in eight equal steps, the last (8/8 = 1) ending on the target. Without the cast,
    // integer division would give 0 for the first seven.
    for (int i = 1; i <= kSteps; ++i) g.move_to(from + (target - from) * (static_cast<float>(i) / kSteps));
}

}  // namespace cookies_test
