/*
 * Makes the menu scripts known to the script registry in two groups: classes under their string
 * names, then static members under names of the form Class.member. It only fills the registry it
 * is given and keeps no state.
 */
#include "menus/register.h"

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
#include "menus/LevelSelection.h"
#include "menus/LevelLock.h"
#include "menus/buy_scene.h"
#include "menus/Level_filed_script.h"
#include "platform/engine/registry.h"

void register_menus_scripts(gb::ScriptRegistry& r) {
    // The string is the name the registry creates the class by: scene_moves::add_effect, for
    // example, finds a class by its type and then creates it from the name stored here.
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
    r.add<LevelSelection>("LevelSelection");
    r.add<LevelLock>("LevelLock");
    r.add<buy_scene>("buy_scene");
    r.add<Level_filed_script>("Level_filed_script");

    // Static members belong to the class, so each address stands for one variable shared by all
    // instances. The Mode registered here is the same one that main_menuScript::CakeMaker sets.
    r.add_static("mainMenuScript.Mode", &mainMenuScript::Mode);
    r.add_static("mainMenuScript.level_played_count_baby", &mainMenuScript::level_played_count_baby);
    r.add_static("mainMenuScript.level_played_count_nob", &mainMenuScript::level_played_count_nob);
    r.add_static("cakeMainMenu.hint_active", &cakeMainMenu::hint_active);
    r.add_static("MenuSelection.menu_value", &MenuSelection::menu_value);
    r.add_static("MenuSelection.chake_shap_cheak", &MenuSelection::chake_shap_cheak);
    r.add_static("Menu_order_selection.Menu_order_points", &Menu_order_selection::Menu_order_points);
    r.add_static("MainMenu.audio", &MainMenu::audio);
    r.add_static("MainMenu.audio1", &MainMenu::audio1);
    r.add_static("MainMenu.audio2", &MainMenu::audio2);
    r.add_static("MainMenu.audio3", &MainMenu::audio3);
}
