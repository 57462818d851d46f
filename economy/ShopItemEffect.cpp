/*
 * Keeps a shop item wobbling by two methods that name each other as the tween's completion call.
 * Start enters the cycle at squash, and a tap plays a sound without touching the cycle.
 */
#include "economy/ShopItemEffect.h"

#include "core/named_objects.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

double ShopItemEffect::random_delay() {
    return world().random().range(static_cast<float>(kMinDelay), static_cast<float>(kMaxDelay));
}

void ShopItemEffect::on_start() {
    squash();
}

void ShopItemEffect::squash() {
    const double delay = random_delay();
    // The initial -1 means not drawn yet; later squashes draw their own delays but leave this
    // value alone.
    if (first_delay_ < 0) first_delay_ = delay;
    gb::tween::scale(game_object(), gb::Vec2{0.9f, 1.0f}, kSquashSeconds)
        .delay(delay)
        .ease(gb::Ease::OutElastic)
        .loop(gb::LoopMode::PingPong, 2)
        .on_complete(*this, "scaleeffect");
}

void ShopItemEffect::scaleeffect() {
    gb::tween::scale(game_object(), gb::Vec2{1.0f, 0.9f}, kStretchSeconds)
        .delay(random_delay())
        .ease(gb::Ease::OutElastic)
        .loop(gb::LoopMode::PingPong, 2)
        .on_complete(*this, "squash");
}

void ShopItemEffect::on_pointer_tapped(const gb::PointerEvent&) {
    if (auto* s = named_component<gb::SoundSource>(world(), kTapSound)) s->play_once();
}
