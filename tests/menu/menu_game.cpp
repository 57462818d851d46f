/*
 * Runs the real game on a private copy of four scenes and cleans up around it. The constructor
 * copies the scenes, resets the class-wide values and then builds the game; the destructor undoes
 * this in reverse. The helpers read the outcome from the scene list's last error and the menu's
 * loader.
 */
#include "tests/menu/menu_game.h"

#include <unistd.h>

#include <fstream>

#include "core/GameManager.h"
#include "core/LoadingHandeler_Vorn.h"
#include "app/game_scripts.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MainMenu.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/store.h"

namespace menu_test {

// These values outlive a game, so a new one that the menus change has to be added here or it leaks
// into the next test.
void reset_statics() {
    mainMenuScript::Mode = 0;
    mainMenuScript::level_played_count_baby = 0;
    mainMenuScript::level_played_count_nob = 0;
    cakeMainMenu::ins.reset();
    cakeMainMenu::hint_active = false;
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = 0;
    Menu_order_selection::Menu_order_points = 1.0f;
    MainMenu::audio.clear();
    MainMenu::audio1.clear();
    MainMenu::audio2.clear();
    MainMenu::audio3.clear();
    GameManager::Instance().levelNo = 0;
    GameManager::Instance().is_active = false;
    cake_selection_script::cake_value = 0;
}

namespace {

namespace fs = std::filesystem;

const char* const kOwnScenes[] = {"SplashScene", "LoadingScene", "MainMene", "Selction"};

fs::path copy_own_scenes() {
    static int counter = 0;
    const fs::path source = fs::path(GB_SOURCE_DIR) / "scenes";
    // Process id plus counter keep parallel runs and successive games apart; remove_all clears
    // what an earlier process with the same id left.
    fs::path dir = fs::temp_directory_path() /
                   ("gb_menu_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream list(dir / "scene_list.txt");
    for (const char* name : kOwnScenes) {
        fs::copy_file(source / (std::string(name) + ".json"), dir / (std::string(name) + ".json"));
        list << name << "\n";
    }
    fs::copy(source / "templates", dir / "templates", fs::copy_options::recursive);
    return dir;
}

}  // namespace

MenuGame::MenuGame() : scenes_(copy_own_scenes()) {
    reset_statics();
    gb::Game::Options o;
    o.scenes_dir = scenes_;
    o.register_scripts = register_game_scripts;
    game_ = std::make_unique<gb::Game>(o);
    game_->world().add_system(reporter);
}

MenuGame::~MenuGame() {
    // The game goes first, so its scripts cannot change the values after the reset or use the
    // folder after its removal.
    game_.reset();
    reset_statics();
    std::error_code ec;
    std::filesystem::remove_all(scenes_, ec);
}

bool MenuGame::requested(std::string_view name) {
    // Relies on the engine's exact wording, such as: unknown scene "orderScene".
    return scene() == name || game_->world().scenes().last_error().find(
                                  "unknown scene \"" + std::string(name) + "\"") != std::string::npos;
}

std::string MenuGame::loader_target() {
    auto* menu = game_->script<mainMenuScript>("Menu");
    gb::GameObject* copy = menu ? menu->loader() : nullptr;
    auto* h = copy ? copy->get<LoadingHandeler_Vorn>() : nullptr;
    return h ? h->sceneName : "";
}

void open_menu(MenuGame& g, int free_games, int order_games) {
    gb::Store& store = g->store();
    store.set_int("privacy", 1);
    // Overwrites both counts even with the default zeros, so tests must pass them as arguments,
    // not store them beforehand.
    store.set_int("Level_Saved_baby", free_games);
    store.set_int("Level_Saved_nob", order_games);
    ASSERT_TRUE(g->load("MainMene")) << g->world().scenes().last_error();
    g->frame();
}

}  // namespace menu_test
