/*
 * A single looping tween does the whole pulse, so the script needs no frame hook.
 */
#include "kitchen/prep/ScaleBtnEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void ScaleBtnEffect::on_start() {
    gb::tween::scale(game_object(), gb::Vec2{kPulseScale, kPulseScale}, kLegSeconds)
        .ease(gb::Ease::OutElastic)
        .loop(gb::LoopMode::PingPong);
}
