/*
 * Squashes the object once at start, then hands over by completion call to a stretch that
 * ping-pongs with no loop count and so keeps running.
 */
#include "economy/jellyeffect.h"

#include "platform/engine/tween.h"

void jellyeffect::on_start() {
    gb::tween::scale(game_object(), gb::Vec2{0.9f, 1.0f}, kSquashSeconds)
        .ease(gb::Ease::OutElastic)
        .on_complete(*this, "scaleeffect");
}

void jellyeffect::scaleeffect() {
    gb::tween::scale(game_object(), gb::Vec2{1.0f, 0.9f}, kStretchSeconds)
        .ease(gb::Ease::OutElastic)
        .loop(gb::LoopMode::PingPong);
}
