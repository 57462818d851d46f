/*
 * Drives the coin shop panel between its open place and its resting place off to the side. Opening
 * and closing both stop the panel's running tweens before starting new ones, and closing leaves
 * the hiding to a delayed call that a reopening cancels. The static Instance, set at start, is how
 * other scripts reach the handler.
 */
#include "economy/PopUpHandler.h"

#include "core/named_objects.h"
#include "economy/CoinHandler.h"
#include "economy/hop_height.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void PopUpHandler::on_start() {
    Instance = gb::Ref<PopUpHandler>(std::static_pointer_cast<PopUpHandler>(shared_from_this()));
}

void PopUpHandler::set_order(int order) const {
    if (gb::GameObject* p = _CoinShopPopUp.get())
        if (auto* canvas = p->get<gb::Canvas>()) canvas->order = order;
}

void PopUpHandler::play(const char* sound) const {
    if (auto* s = named_component<gb::SoundSource>(world(), sound)) s->play_once();
}

void PopUpHandler::OpenCoinShopPopUp() {
    gb::GameObject* popup = _CoinShopPopUp.get();
    if (!popup) return;
    // A hide still pending from a close less than 0.4 s ago would otherwise switch off the shop
    // just reopened.
    cancel_invoke("DisableCoinShopPopUp");
    open_ = true;
    play(kShopSound);
    if (gb::GameObject* blocker = _DisableBtnObj.get()) blocker->set_active(true);
    popup->set_active(true);
    set_order(kOpenOrder);
    gb::tween::stop(*popup);
    gb::tween::rotate_local(*popup, 0, kOpenSeconds).ease(gb::Ease::Linear);
    gb::tween::move_local(*popup, {0, 0, 0}, kOpenSeconds).ease(gb::Ease::OutQuad);
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->RevealShopPiles();
}

void PopUpHandler::CloseCoinShopPopUp() {
    gb::GameObject* popup = _CoinShopPopUp.get();
    open_ = false;
    play(kCloseSound);
    if (gb::GameObject* blocker = _DisableBtnObj.get()) blocker->set_active(false);
    if (!popup) return;
    set_order(kClosedOrder);
    gb::tween::stop(*popup);
    gb::tween::rotate_local(*popup, kClosedAngle, kCloseTurnSeconds).ease(gb::Ease::Linear);
    // Under a canvas the hop of 1 becomes 108 reference pixels.
    gb::tween::jump_local(*popup, kClosedPlace, hop_height(*popup, 1.0f), 1, kCloseHopSeconds);
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->start_sequence(coins->ResetCoin());
    // Hiding comes at 0.4 s, before the 0.5 s hop has run its full length.
    invoke("DisableCoinShopPopUp", kHideAfter);
}

void PopUpHandler::DisableCoinShopPopUp() {
    if (gb::GameObject* popup = _CoinShopPopUp.get()) popup->set_active(false);
}
