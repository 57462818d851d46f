/*
 * Asks motion::swing for a restarting turn; 1080 degrees at 45 a second make each round 24 s.
 */
#include "audio_fx/LoopRotate.h"

#include "audio_fx/motion.h"

void LoopRotate::on_start() {
    motion::swing(game_object(), 0, kTurnDegrees, kDegreesPerSecond, true, gb::LoopMode::Restart);
}
