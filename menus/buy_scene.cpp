/*
 * A purchase takes the coins, hides the lock and raises both played-game counters, in the store,
 * in mainMenuScript's class-wide copies and in the texts on screen. All three are set here so that
 * the menu opens without a restart of the scene.
 */
#include "menus/buy_scene.h"

#include <string>

#include "core/persistent_keys.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "menus/mainMenuScript.h"
#include "menus/menu_click.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void buy_scene::on_start() {
    if (gb::Text* text = coin_text.get()) text->text = std::to_string(Coins);
}

void buy_scene::Buy_this_scene() {
    gb::World& w = world();
    menu_click(w);
    gb::Store& store = w.store();
    CoinHandler* coins = CoinHandler::Instance.get();
    // A balance equal to the price is enough: 200 coins buy at 200. A missing CoinHandler takes
    // the same way out as too few coins, before anything is changed.
    if (!coins || CoinHandler::Balance(store) < Coins) {
        if (PopUpHandler* shop = PopUpHandler::Instance.get()) shop->OpenCoinShopPopUp();
        return;
    }
    coins->DetectCoin(Coins);
    if (gb::GameObject* lock = lock_image.get()) lock->set_active(false);
    const int open = mainMenuScript::kGamesToOpenMenu;
    store.set_int(keys::Level_Saved_baby, open);
    store.set_int(keys::Level_Saved_nob, open);
    mainMenuScript::level_played_count_baby = store.get_int(keys::Level_Saved_baby);
    mainMenuScript::level_played_count_nob = store.get_int(keys::Level_Saved_nob);
    // The menu's own counters say so at once.
    if (auto* menu = game_object().get<mainMenuScript>()) {
        const std::string shown = std::to_string(open) + "/" + std::to_string(open);
        if (gb::Text* t = menu->baby_text.get()) t->text = shown;
        if (gb::Text* t = menu->nob_text.get()) t->text = shown;
    }
}
