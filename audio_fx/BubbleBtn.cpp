/*
 * Handles the life of one bubble: on_start sets its time limit, and both tap handlers go through
 * pop(), which lets only the first tap past. After a short pause they end in DestroyObj, so a
 * tapped bubble is gone about 0.01 + 1 = 1.01 s later.
 */
#include "audio_fx/BubbleBtn.h"

#include "audio_fx/BubbleEffect.h"
#include "economy/CoinHandler.h"
#include "platform/engine/button.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void BubbleBtn::on_start() {
    world().destroy_after(game_object(), kLifetime);
}

bool BubbleBtn::pop() {
    if (popped_) return false;  // a second tap on a popping bubble does nothing more
    popped_ = true;
    gb::GameObject& obj = game_object();
    if (BubbleEffect* fx = BubbleEffect::Instance.get(); fx && !fx->_KissSprt.empty()) {
        if (auto* s = obj.get<gb::Sprite>()) s->picture = fx->_KissSprt.name;
        if (auto* i = obj.get<gb::UiImage>()) i->picture = fx->_KissSprt.name;
    }
    for (const auto& child : obj.children()) {
        if (auto* s = child->get<gb::Sprite>()) s->set_enabled(false);
        if (auto* i = child->get<gb::UiImage>()) i->set_enabled(false);
    }
    // Ends the drift that BubbleEffect::Wave started, so the popped picture stays where it was
    // tapped.
    gb::tween::stop(obj);
    return true;
}

gb::Task BubbleBtn::OnClickSimpleBubble() {
    if (!pop()) co_return;
    co_await gb::wait(kPopPause);
    DestroyObj();
}

gb::Task BubbleBtn::OnClickCoinBubble() {
    if (!pop()) co_return;
    co_await gb::wait(kPopPause);
    // Comes before DestroyObj because the coin starts from this object; without a CoinHandler the
    // bubble just pops.
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->GenerateCoin_Star(game_object());
    DestroyObj();
}

void BubbleBtn::DestroyObj() {
    world().destroy_after(game_object(), kPoppedFor);
}
