/*
 * Rocks the object about the angle read before the first turn: from 10 degrees it jumps to 5, then
 * swings to 15.
 */
#include "audio_fx/niddle.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void niddle::on_start() {
    gb::GameObject& obj = game_object();
    const float angle = obj.rotation();
    obj.set_rotation(angle - kSwingDegrees);
    gb::tween::rotate_local(obj, angle + kSwingDegrees, kLegSeconds)
        .ease(gb::Ease::Linear)
        .loop(gb::LoopMode::PingPong);
}
