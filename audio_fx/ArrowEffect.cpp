/*
 * Starts one endless x-scale tween; from scale 1 a leg takes 0.02 / 0.1 = 0.2 s.
 */
#include "audio_fx/ArrowEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void ArrowEffect::on_start() {
    gb::tween::scale_x(game_object(), kScaleX, kPerSecond)
        .speed_based()
        .ease(gb::Ease::Linear)
        .loop(gb::LoopMode::PingPong);
}
