/*
 * Starts one endless swing timed in seconds, not by speed.
 */
#include "audio_fx/CranEffect.h"

#include "audio_fx/motion.h"

void CranEffect::on_start() {
    motion::swing(game_object(), -kSwingDegrees, kSwingDegrees, kLegSeconds, false, gb::LoopMode::PingPong);
}
