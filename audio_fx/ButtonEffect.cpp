/*
 * Starts one endless swing by speed: 10 degrees at 15 a second, about 0.67 s a leg.
 */
#include "audio_fx/ButtonEffect.h"

#include "audio_fx/motion.h"

void ButtonEffect::on_start() {
    motion::swing(game_object(), kSwingDegrees, -kSwingDegrees, kDegreesPerSecond, true, gb::LoopMode::PingPong);
}
