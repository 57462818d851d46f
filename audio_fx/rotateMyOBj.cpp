/*
 * Passes motion::swing a zero kick, so the lean starts without a jump.
 */
#include "audio_fx/rotateMyOBj.h"

#include "audio_fx/motion.h"

void rotateMyOBj::on_start() {
    motion::swing(game_object(), 0, kLeanDegrees, kLegSeconds, false, gb::LoopMode::PingPong);
}
