/*
 * Makes the core scripts known to the script registry under text names, along with some static
 * values and the handler for failed scene loads. Each script's name is the same as its class name,
 * and the static values are named after their owner and field.
 */
#include "core/register.h"

#include "core/ConfiguredLink.h"
#include "core/DontDestroy.h"
#include "core/GameManager.h"
#include "core/LoadScene.h"
#include "core/LoadingHandeler_Vorn.h"
#include "core/Loading_scene_script.h"
#include "core/SplashAnimation.h"
#include "core/SplashScreenSCript.h"
#include "core/exit_script.h"
#include "core/home_Script.h"
#include "core/loading_covers.h"
#include "core/panel_close_button.h"
#include "core/ParentalGate.h"
#include "core/PlayTimeKeeper.h"
#include "core/picture_mirror.h"
#include "platform/engine/registry.h"

void register_core_scripts(gb::ScriptRegistry& r) {
    r.add<DontDestroy>("DontDestroy");
    r.add<SplashScreenSCript>("SplashScreenSCript");
    r.add<SplashAnimation>("SplashAnimation");
    r.add<Loading_scene_script>("Loading_scene_script");
    r.add<LoadingHandeler_Vorn>("LoadingHandeler_Vorn");
    r.add<LoadScene>("LoadScene");
    r.add<home_Script>("home_Script");
    r.add<exit_script>("exit_script");
    r.add<panel_close_button>("panel_close_button");
    r.add<picture_mirror>("picture_mirror");
    r.add<ParentalGate>("ParentalGate");
    r.add<PlayTimeKeeper>("PlayTimeKeeper");
    r.add<ConfiguredLink>("ConfiguredLink");
    r.add_static("PlayTimeKeeper.played_seconds", &PlayTimeKeeper::played_seconds);
    // Ties the hiding of loading covers to failed loads, which is why no scene needs a script of
    // its own for it.
    r.on_scene_load_failed(&loading_covers::after_failed_load);

    // The addresses of the singleton's own fields are passed, so the GameManager must be
    // obtainable as early as registration.
    GameManager& gm = GameManager::Instance();
    r.add_static("GameManager.levelNo", &gm.levelNo);
    r.add_static("GameManager.is_active", &gm.is_active);
    r.add_static("GameManager._TotalEarnCoin", &gm._TotalEarnCoin);
    r.add_static("GameManager.is_old_position", &gm.is_old_position);
    r.add_static("LoadScene._LevelName", &LoadScene::_LevelName);
}
