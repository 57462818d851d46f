/*
 * Starts one looping scale tween, after which the tween alone drives the beat.
 */
#include "audio_fx/hearteffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void hearteffect::on_start() {
    gb::tween::scale(game_object(), gb::Vec2{kScale, kScale}, kLegSeconds)
        .ease(gb::Ease::OutElastic)
        .loop(gb::LoopMode::PingPong);
}
