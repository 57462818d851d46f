/*
 * Integrates the angle: at the default 200, a 0.1 s frame takes 20 off.
 */
#include "audio_fx/Z.h"

#include "platform/engine/object.h"

void Z::on_frame() {
    speed -= static_cast<float>(dt()) * multiple;
    game_object().set_rotation(speed);
}
