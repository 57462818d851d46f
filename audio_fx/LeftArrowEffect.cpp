/*
 * Works the target out once, from where the object stands at start: from x 3 it heads for x 3.2.
 */
#include "audio_fx/LeftArrowEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void LeftArrowEffect::on_start() {
    gb::GameObject& obj = game_object();
    gb::Vec3 at = obj.world_position();
    gb::tween::move(obj, {at.x + kShift, at.y, -1}, kLegSeconds)
        .ease(gb::Ease::OutSine)
        .loop(gb::LoopMode::PingPong);
}
