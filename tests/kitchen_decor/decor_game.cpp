/*
 * Sets up and drives headless games for the face and decoration tests. Choices such as mode,
 * level, flavour and score live in class-wide values that outlast a game, so they are put back
 * both before a game is made and after it is gone. A test makes its DecorGame first, then sets the
 * values it needs, and only then calls start().
 */
#include "tests/kitchen_decor/decor_game.h"

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/setting_cake.h"
#include "kitchen/finish/toping_deco2_MN.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/camera.h"
#include "platform/engine/sound.h"

namespace decor_test {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}

void reset_statics() {
    mainMenuScript::Mode = 0;
    cake_selection_script::cake_value = 0;
    cakeMainMenu::ins.reset();
    GameManager::Instance().levelNo = 0;
    GameManager::Instance().is_active = false;
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = 0;
    // The score starts full at 1 and wrong choices take steps of 0.05 off it, so its start value
    // is not zero.
    Menu_order_selection::Menu_order_points = 1.0f;
    setting_cake::cream_val = setting_cake::ear_val = setting_cake::eyes_val = setting_cake::horns_val = 0;
    setting_cake::mouth_val = setting_cake::pattren_val = setting_cake::paw_val = 0;
    setting_cake::cream_ok = setting_cake::ear_ok = setting_cake::eyes_ok = setting_cake::horns_ok = false;
    setting_cake::mouth_ok = setting_cake::pattren_ok = setting_cake::paw_ok = false;
    decoration_controler_script::menu_points = 0;
    toping_placing_MN::_instance.reset();
    toping_deco2_MN::_instance.reset();
}

DecorGame::DecorGame() {
    reset_statics();
    game_ = std::make_unique<gb::Game>(options());
}

// The game goes first: left to the member's own destruction, it would end after the reset, and its
// scripts could still touch the cleaned values.
DecorGame::~DecorGame() {
    game_.reset();
    reset_statics();
}

void start(gb::Game& g, std::string_view scene, int mode) {
    // Set before the load, so the scene's scripts see the mode as they start.
    mainMenuScript::Mode = mode;
    g.load(scene);
    g.frame();
}

void tap_at(gb::Game& g, std::string_view name, gb::Vec2 offset_world) {
    gb::GameObject* o = g.find(name);
    if (!o) return;
    gb::Vec2 at = g.screen_point(*o);
    const float k = g.world().camera().pixels_per_unit();
    // Screen y grows downwards, so a world offset upwards is subtracted: at 100 pixels a unit,
    // {0.5, 1} moves the point 50 right and 100 up.
    at = {at.x + offset_world.x * k, at.y - offset_world.y * k};
    g.press_at(at);
    g.release_at(at);
}

size_t plays(gb::Game& g, std::string_view clip) {
    return g.mixer().count(gb::RecordingMixer::Kind::Start, clip);
}

}  // namespace decor_test
