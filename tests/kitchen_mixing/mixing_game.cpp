/*
 * Drives the real mixing screen for the tests, from a chosen start through each recipe step. The
 * constructor clears the class-wide values, sets the requested ones and only then loads the scene,
 * since the screen reads them as it starts. Each step helper makes the child's gestures and then
 * lets enough game time pass for the next prop to be offered. The helpers therefore have to be
 * called in recipe order, as up_to_fruit does.
 */
#include "tests/kitchen_mixing/mixing_game.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/game_scripts.h"
#include "core/GameManager.h"
#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/ScaleBtnEffect.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/ingirident_animation_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"

namespace mixing_test {

namespace {
gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    return o;
}
}  // namespace

// These statics outlive a Game, so one test's values would leak into the next. A new static that
// the screen reads needs a line here too.
void reset_statics() {
    mainMenuScript::Mode = 0;
    cake_selection_script::cake_value = 0;
    GameManager::Instance().levelNo = 0;
    FuriteSelection::Furite_no = 0;
    cake_Controler_MN::star_pos = cake_Controler_MN::kStarStart;
    ingirident_animation_MN::hand_cheak = false;
    Menu_order_selection::Menu_order_points = 1;
    MenuSelection::chake_shap_cheak = 0;
    MenuSelection::menu_value = 0;
}

MixingGame::MixingGame(Start start) : g(options()) {
    reset_statics();
    mainMenuScript::Mode = start.mode;
    GameManager::Instance().levelNo = start.level;
    cake_selection_script::cake_value = start.flavour;
    // A constructor cannot use ASSERT, which returns from its function, so a failed load throws
    // instead.
    if (!g.load("cake_mixing")) throw std::runtime_error(g.world().scenes().last_error());
    g.frame();
}

MixingGame::~MixingGame() { reset_statics(); }

// Throws when nothing active has this name, so a test on a hidden prop stops here and not on a
// null pointer.
gb::GameObject& MixingGame::obj(std::string_view name) {
    gb::GameObject* o = g.find(name);
    if (!o) throw std::runtime_error("no active object " + std::string(name));
    return *o;
}

bool MixingGame::touchable(std::string_view name) { return kitchen::touchable(obj(name)); }

// Both halves are needed: the effect can be enabled with no tween running, and a tween may belong
// to some other movement.
bool MixingGame::pulsing(std::string_view name) {
    gb::GameObject& o = obj(name);
    auto* pulse = o.get<ScaleBtnEffect>();
    auto* tweens = g.world().system<gb::TweenSystem>();
    return pulse && pulse->enabled() && tweens && tweens->is_tweening(o);
}

// Finished props stay active and are parked far off to the side, at 1000 or more from the centre.
// A missing or inactive object gives false, so it does not pass for one that was moved away.
bool MixingGame::out_of_view(std::string_view name) {
    gb::GameObject* o = g.find(name);
    return o && std::abs(o->world_position().x) >= 1000;
}

std::string MixingGame::picture(std::string_view name) {
    gb::GameObject& o = obj(name);
    if (auto* im = o.get<gb::UiImage>()) return im->picture;
    return {};
}

bool MixingGame::picture_shown(std::string_view name) { return kitchen::picture_shown(obj(name)); }

void MixingGame::wait_for_intro() { g.run_for(3.7); }

// The drag parks the pack at the bowl, and the tap then pours; tapping without the drop only shows
// the hint.
void MixingGame::pour_milk_by_tap() {
    g.drag("milk_pack", "bowl");
    g.frames(3);
    g.tap("milk_pack");
    g.run_for(2.5);
}

void MixingGame::add_butter() {
    g.drag("butter", "bowl");
    g.run_for(1.4);
}

void MixingGame::add_egg() {
    g.drag("egg", "bowl");
    // The egg needs this time to land, because a tap before that does not crack it.
    g.run_for(0.7);
    g.tap("egg");
    g.run_for(2.2);
}

void MixingGame::pour_sugar_by_tap() {
    g.drag("jar", "bowl");
    g.frames(3);
    g.tap("jar");
    g.run_for(2.4);
}

void MixingGame::add_flour() {
    g.drag("flour_spone", "bowl");
    g.run_for(3.3);
}

// In menu mode the fruit becomes active only after a choice in the panel; before that there is
// nothing to drag.
void MixingGame::add_fruit() {
    g.drag("furite", "bowl");
    g.run_for(2.6);
}

void MixingGame::mix() {
    g.drag("bowl", "belander");
    g.run_for(3.0);
}

void MixingGame::up_to_fruit() {
    wait_for_intro();
    pour_milk_by_tap();
    add_butter();
    add_egg();
    pour_sugar_by_tap();
    add_flour();
}

}  // namespace mixing_test
