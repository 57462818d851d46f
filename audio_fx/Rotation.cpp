/*
 * Passes LoopMode::None, so the swing ends by itself, unlike LoopRotate's.
 */
#include "audio_fx/Rotation.h"

#include "audio_fx/motion.h"

void Rotation::on_start() {
    motion::swing(game_object(), kKickDegrees, kTurnDegrees, kDegreesPerSecond, true, gb::LoopMode::None);
}
