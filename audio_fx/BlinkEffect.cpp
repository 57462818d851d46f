/*
 * Runs one endless coroutine that flips the sprite's alpha between 0 and 1, drawing a new random
 * wait for each state.
 */
#include "audio_fx/BlinkEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void BlinkEffect::on_start() {
    start_sequence(blink());
}

gb::Task BlinkEffect::blink() {
    for (bool opaque = false;; opaque = !opaque) {
        if (auto* s = game_object().get<gb::Sprite>()) s->color.a = opaque ? 1.0f : 0.0f;
        co_await gb::wait(world().random().range(0.0f, kLongestWait));
    }
}
