/*
 * Uses motion::swing with equal and opposite angles, which centres the rocking.
 */
#include "audio_fx/niddleNew.h"

#include "audio_fx/motion.h"

void niddleNew::on_start() {
    motion::swing(game_object(), -kSwingDegrees, kSwingDegrees, kLegSeconds, false, gb::LoopMode::PingPong);
}
