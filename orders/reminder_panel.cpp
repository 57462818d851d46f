#include "orders/reminder_panel.h"

#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace reminder {

void pulse_ad_caller(gb::World& /*world*/, const gb::Ref<gb::GameObject>& caller) {
    gb::GameObject* c = caller.get();
    if (c && c->active_self()) return;
    if (!c) return;
    // Only the scene's own caller object may ask: a reminder is mid-step, so
    // the game places no interstitial there itself.
    c->set_active(true);
    c->set_active(false);
}

void grow(gb::GameObject& panel, float scale, double seconds) {
    gb::tween::stop(panel);
    panel.set_active(true);
    gb::tween::scale(panel, scale, seconds);
}

void close(gb::GameObject& panel) {
    gb::tween::stop(panel);
    panel.set_scale({0, 0, 0});
}

void play_own_sound(gb::GameObject& button) {
    if (auto* s = button.get<gb::SoundSource>()) s->play();
}

}  // namespace reminder
