/*
 * Starts an endless sideways tween through motion::bob, with no vertical shift.
 */
#include "audio_fx/rightarrow.h"

#include "audio_fx/motion.h"

void rightarrow::on_start() {
    motion::bob(game_object(), -kShift, 0, -1, kLegSeconds);
}
