/*
 * Starts one endless move tween around the position read at the start: from y 3 it dips to 2.8.
 */
#include "audio_fx/DownArrowEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void DownArrowEffect::on_start() {
    gb::GameObject& obj = game_object();
    gb::Vec3 at = obj.world_position();
    gb::tween::move(obj, {at.x, at.y - kDrop, -1}, kLegSeconds)
        .ease(gb::Ease::OutSine)
        .loop(gb::LoopMode::PingPong);
}
