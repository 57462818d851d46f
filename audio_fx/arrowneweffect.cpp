/*
 * Starts one endless diagonal tween through motion::bob, then needs no per-frame work.
 */
#include "audio_fx/arrowneweffect.h"

#include "audio_fx/motion.h"

void arrowneweffect::on_start() {
    motion::bob(game_object(), -kShift, -kShift, 0, kLegSeconds);
}
