/*
 * Carries a press of the recipe button over to the next cake choice in the static `chosen_`.
 */
#include "kitchen/prep/recipe_cake.h"

#include "core/GameManager.h"
#include "core/persistent_keys.h"
#include "menus/main_menuScript.h"
#include "platform/engine/object.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void recipe_cake::CakeMaker() {
    // Set before the menu is called, so a choice opened during that call already sees it.
    chosen_ = true;
    if (auto* menu = game_object().get<main_menuScript>()) menu->CakeMaker();
}

void recipe_cake::mark_cake_choice(gb::World& world) {
    GameManager& gm = GameManager::Instance();
    if (chosen_) {
        gm.levelNo = GameManager::kNoLevel;
        world.store().set_int(keys::showlevel, 1);
    } else if (!gm.playing_level()) {
        gm.levelNo = 0;
    }
    chosen_ = false;
}
