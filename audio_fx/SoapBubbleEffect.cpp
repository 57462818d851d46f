/*
 * Starts a single tween from whatever scale the object has then.
 */
#include "audio_fx/SoapBubbleEffect.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"

void SoapBubbleEffect::on_start() {
    gb::tween::scale(game_object(), gb::Vec2{1, 1}, kSeconds).ease(gb::Ease::OutBounce);
}
