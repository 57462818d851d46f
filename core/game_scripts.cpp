/*
 * Fills the script registry with script classes and static values, each under a text name.
 * register_game_scripts is the way in: it hands the same registry to the grouped helpers in turn,
 * and the kitchen prep scripts come from a function of their own. The names repeat the C++
 * spelling exactly, odd spellings included, so renaming a class or a member here means looking for
 * users of the text too.
 */
#include "core/game_scripts.h"

#include "audio_fx/DownArrowEffect.h"
#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/FillUpFast.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/SoundHalper.h"
#include "audio_fx/niddle.h"
#include "core/DontDestroy.h"
#include "core/GameManager.h"
#include "core/LoadScene.h"
#include "core/LoadingHandeler_Vorn.h"
#include "core/Loading_scene_script.h"
#include "core/SplashAnimation.h"
#include "core/SplashScreenSCript.h"
#include "core/exit_script.h"
#include "core/home_Script.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "kitchen/prep/register.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuButtons_Vorn.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/Rate_us_with_stars.h"
#include "menus/Selected_Scene.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "menus/main_menuScript.h"
#include "menus/scenefinish.h"
#include "orders/OrderControler.h"
#include "orders/random_orderGenrated.h"
#include "platform/engine/registry.h"

namespace {

void register_core(gb::ScriptRegistry& r) {
    r.add<DontDestroy>("DontDestroy");
    r.add<SplashScreenSCript>("SplashScreenSCript");
    r.add<SplashAnimation>("SplashAnimation");
    r.add<Loading_scene_script>("Loading_scene_script");
    r.add<LoadingHandeler_Vorn>("LoadingHandeler_Vorn");
    r.add<LoadScene>("LoadScene");
    r.add<home_Script>("home_Script");
    r.add<exit_script>("exit_script");

    // These four values are members of the one GameManager object, so it is fetched to take their
    // addresses. The registry receives pointers into it, so the object must live as long as they
    // are used.
    GameManager& gm = GameManager::Instance();
    r.add_static("GameManager.levelNo", &gm.levelNo);
    r.add_static("GameManager.is_active", &gm.is_active);
    r.add_static("GameManager._TotalEarnCoin", &gm._TotalEarnCoin);
    r.add_static("GameManager.is_old_position", &gm.is_old_position);
    // A class static needs no object: its address is an ordinary pointer. Mode is registered here
    // although its class is added in register_menus; home_Script reads it to choose which kept
    // objects to destroy.
    r.add_static("mainMenuScript.Mode", &mainMenuScript::Mode);
    r.add_static("LoadScene._LevelName", &LoadScene::_LevelName);
}

// The motion and fill effects, and the scenes' sound helper.
void register_effects(gb::ScriptRegistry& r) {
    r.add<FillUpFast>("FillUpFast");
    r.add<DownArrowEffect>("DownArrowEffect");
    r.add<FillUp>("FillUp");
    r.add<FillDown>("FillDown");
    r.add<LeftArrowEffect>("LeftArrowEffect");
    r.add<niddle>("niddle");
    r.add<SoundHalper>("SoundHalper");
}

// The main menu, its modes, the menu book and the title screen.
void register_menus(gb::ScriptRegistry& r) {
    r.add<mainMenuScript>("mainMenuScript");
    r.add<cakeMainMenu>("cakeMainMenu");
    r.add<main_menuScript>("main_menuScript");
    r.add<MainMenuButtons_Vorn>("MainMenuButtons_Vorn");
    r.add<MenuSelection>("MenuSelection");
    r.add<Menu_order_selection>("Menu_order_selection");
    r.add<Selected_Scene>("Selected_Scene");
    r.add<Rate_us_with_stars>("Rate_us_with_stars");
    r.add<MainMenu>("MainMenu");
    r.add<scenefinish>("scenefinish");

    // Two more statics of the class whose Mode is already added in register_core; adding Mode here
    // as well would repeat the name.
    r.add_static("mainMenuScript.level_played_count_baby", &mainMenuScript::level_played_count_baby);
    r.add_static("mainMenuScript.level_played_count_nob", &mainMenuScript::level_played_count_nob);
    r.add_static("cakeMainMenu.hint_active", &cakeMainMenu::hint_active);
    r.add_static("MenuSelection.menu_value", &MenuSelection::menu_value);
    r.add_static("MenuSelection.chake_shap_cheak", &MenuSelection::chake_shap_cheak);
    r.add_static("Menu_order_selection.Menu_order_points", &Menu_order_selection::Menu_order_points);
    // The compiler does not compare the text with the address, so the number at the end of each
    // name has to be matched by hand.
    r.add_static("MainMenu.audio", &MainMenu::audio);
    r.add_static("MainMenu.audio1", &MainMenu::audio1);
    r.add_static("MainMenu.audio2", &MainMenu::audio2);
    r.add_static("MainMenu.audio3", &MainMenu::audio3);
}

// The customer order and the recipe choices.
void register_orders(gb::ScriptRegistry& r) {
    r.add<random_orderGenrated>("random_orderGenrated");
    r.add<OrderControler>("OrderControler");
    // These three selection classes come from kitchen/prep but are added in this group, so check
    // here as well as in the kitchen's own function before adding one.
    r.add<cake_selection_script>("cake_selection_script");
    r.add<cup_cake_selection_MN>("cup_cake_selection_MN");
    r.add<cookies_selection_script_MN>("cookies_selection_script_MN");

    r.add_static("cake_selection_script.cake_value", &cake_selection_script::cake_value);
    r.add_static("cup_cake_selection_MN.cupCake_value", &cup_cake_selection_MN::cupCake_value);
    r.add_static("cookies_selection_script_MN.cookies_value", &cookies_selection_script_MN::cookies_value);
}

}  // namespace

// A new script for one of these groups needs its header included above and an add line in the
// group.
void register_game_scripts(gb::ScriptRegistry& registry) {
    register_core(registry);
    register_effects(registry);
    register_menus(registry);
    register_kitchen_prep_scripts(registry);
    register_orders(registry);
}
