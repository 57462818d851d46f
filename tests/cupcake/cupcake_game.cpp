/*
 * Runs one scene of the cupcake chain headless for the tests. The constructor clears the
 * class-wide values, puts in the chosen cup and cream, loads the scene and runs one frame; the
 * destructor clears the values again. A scene that fails to load, or a name with no active object,
 * throws.
 */
#include "tests/cupcake/cupcake_game.h"

#include "app/game_scripts.h"
#include "kitchen/finish/cupcake_MaskDetect_MN.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "menus/mainMenuScript.h"

namespace cupcake_test {

void reset_statics() {
    mainMenuScript::Mode = 0;
    cupcake_cup_selection_script::cup_val = 0;
    cup_cake_selection_MN::cupCake_value = 0;
    cupcake_MaskDetect_MN::check_is_knif = false;
}

namespace {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}

}  // namespace

CupcakeGame::CupcakeGame(const char* scene, int cup, int cream) : g(options()) {
    reset_statics();
    // Set after the reset, which would wipe them, and before the load, so the scene's scripts find
    // them from the start.
    cupcake_cup_selection_script::cup_val = cup;
    cup_cake_selection_MN::cupCake_value = cream;
    if (!g.load(scene)) throw std::runtime_error("scene did not load: " + g.world().scenes().last_error());
    g.frame();
}

CupcakeGame::~CupcakeGame() {
    reset_statics();
}

gb::GameObject& CupcakeGame::obj(const char* name) {
    gb::GameObject* o = g.find(name);
    if (!o) throw std::logic_error(std::string("no active object ") + name);
    return *o;
}

}  // namespace cupcake_test
