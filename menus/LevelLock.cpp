/*
 * Carries a coin lock from tap to purchase. OpenPopUp or OpenPopUp_Withou_shape refreshes the lock
 * through SetLock, registers it with the shared pop-up and shows the panel. OnClick_Lock then pays
 * and calls SetLock again, which reads the bought mark and ends in open(). The store entry is the
 * lasting state, while opened_ stops further work on a lock that has already been opened.
 */
#include "menus/LevelLock.h"

#include <string>

#include "core/named_objects.h"
#include "core/persistent_keys.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "economy/UnlockLevelWithCoin.h"
#include "menus/MenuSelection.h"
#include "menus/menu_click.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void LevelLock::on_start() {
    if (opened_) return;
    take_popup();
    SetLock();
}

void LevelLock::take_popup() {
    if (_PopUp) return;
    if (UnlockLevelWithCoin* popup = UnlockLevelWithCoin::_inst.get()) {
        _PopUp = popup->_PopUp;
        _PopUpText = popup->_CoinText;
    }
}

bool LevelLock::bought() const {
    return world().store().get_int(game_object().name()) == 1;
}

void LevelLock::set_parent_button(bool on) const {
    if (gb::GameObject* parent = game_object().parent())
        if (auto* button = parent->get<gb::Button>()) button->interactable = on;
}

// The parent button is switched on ahead of the guard, so a repeated call still enables it but
// requests the destroy only once.
void LevelLock::open() {
    set_parent_button(true);
    if (opened_) return;
    opened_ = true;
    world().destroy(game_object());
}

void LevelLock::SetLock() {
    // The pop-up may start after the locks; it is there by the first tap.
    take_popup();
    // The text belongs to the one pop-up that the locks share, so the last SetLock decides the
    // price shown; the tap handlers call it again just before showing the panel.
    if (gb::Text* text = _PopUpText.get()) text->text = "Unlock Item With " + std::to_string(_CoinToUnlock);
    gb::Store& store = world().store();
    const std::string& key = game_object().name();
    if (!store.has_key(key)) store.set_int(key, 0);
    if (store.get_int(key) == 1)
        open();
    else
        set_parent_button(false);
}

void LevelLock::OnClick_Lock() {
    gb::World& w = world();
    menu_click(w);
    CoinHandler* coins = CoinHandler::Instance.get();
    // An exact balance is enough: with a price of 100, 100 coins go on to pay and 99 lead to the
    // shop.
    if (!coins || CoinHandler::Balance(w.store()) < _CoinToUnlock) {
        ClosePopUp();
        if (PopUpHandler* shop = PopUpHandler::Instance.get()) shop->OpenCoinShopPopUp();
        return;
    }
    ClosePopUp();
    // The price and the bought mark land together, whenever the game stops.
    if (!coins->ChangeAndMark(-_CoinToUnlock, game_object().name())) return;
    if (auto* sound = named_component<gb::SoundSource>(w, kOpenSound)) sound->play_once();
    SetLock();
}

void LevelLock::ClosePopUp() {
    if (gb::GameObject* p = _PopUp.get()) p->set_active(false);
}

void LevelLock::show_popup() {
    if (UnlockLevelWithCoin* popup = UnlockLevelWithCoin::_inst.get()) popup->SetBtn(game_object());
    if (gb::GameObject* p = _PopUp.get()) p->set_active(true);
}

void LevelLock::OpenPopUp() {
    menu_click(world());
    SetLock();
    // SetLock may just have found the bought mark and opened the parent; there is nothing left to
    // sell then.
    if (opened_) return;
    MenuSelection::chake_shap_cheak = check_value;
    // Dish buttons count from 1 for both kinds, so the lock opens the dish
    // that was tapped.
    MenuSelection::menu_value = ref_value - 1;
    if (MenuSelection* menu = MenuSelection::inst.get()) {
        // Any check_value other than kWithoutFace, the default 0 included, picks from
        // Cake_with_shap.
        const auto& pictures = check_value == MenuSelection::kWithoutFace ? menu->Cake_without_shap : menu->Cake_with_shap;
        const size_t i = static_cast<size_t>(ref_value - 1);
        // With ref_value 0 the cast above wraps to a huge index, so both bounds are tested before
        // pictures is read.
        if (ref_value >= 1 && i < pictures.size())
            if (gb::UiImage* hint = menu->hint.get()) hint->picture = pictures[i].name;
    }
    show_popup();
}

void LevelLock::OpenPopUp_Withou_shape() {
    menu_click(world());
    SetLock();
    if (opened_) return;
    show_popup();
}
