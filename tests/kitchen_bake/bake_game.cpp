/*
 * Sets up a kitchen scene for a test and looks up objects in it. The constructor resets the shared
 * values, applies the requested ones, loads the scene and runs one frame; the destructor resets
 * again.
 */
#include "tests/kitchen_bake/bake_game.h"

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "kitchen/finish/Fries_Making_Drag.h"
#include "kitchen/finish/MaskDetect_MN.h"
#include "kitchen/finish/creaming_cake_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/visuals.h"

namespace bake_test {

// These values outlive any one game. The menu score starts full, at 1; the rest start at zero or
// false.
void reset_statics() {
    mainMenuScript::Mode = 0;
    cake_selection_script::cake_value = 0;
    GameManager::Instance().levelNo = 0;
    Fries_Making_Drag::door1_count = 0;
    Fries_Making_Drag::door2_count = 0;
    MaskDetect_MN::check_is_knif = false;
    creaming_cake_MN::cream_selection_value = 0;
    Menu_order_selection::Menu_order_points = 1.0f;
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = 0;
}

namespace {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}

}  // namespace

BakeGame::BakeGame(const char* scene, int mode, int flavour, int level) : g(options()) {
    reset_statics();
    // Set before the load, so scripts already see them when they start.
    mainMenuScript::Mode = mode;
    cake_selection_script::cake_value = flavour;
    GameManager::Instance().levelNo = level;
    if (!g.load(scene)) throw std::runtime_error("scene did not load: " + g.world().scenes().last_error());
    g.frame();
}

BakeGame::~BakeGame() {
    reset_statics();
}

gb::GameObject& BakeGame::obj(const char* name) {
    gb::GameObject* o = g.find(name);
    // Throwing names the missing object and lets callers use the reference unchecked.
    if (!o) throw std::logic_error(std::string("no active object ") + name);
    return *o;
}

std::string BakeGame::picture(const char* name) {
    gb::GameObject& o = obj(name);
    // A world sprite wins over a UI image; with neither, the result is empty.
    if (auto* s = o.get<gb::Sprite>()) return s->picture;
    if (auto* i = o.get<gb::UiImage>()) return i->picture;
    return {};
}

}  // namespace bake_test
