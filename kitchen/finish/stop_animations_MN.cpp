/*
 * Disables the Animation on its own object, and does nothing without one.
 */
#include "kitchen/finish/stop_animations_MN.h"

#include "platform/engine/animation.h"
#include "platform/engine/object.h"

void stop_animations_MN::stop_anim() {
    if (auto* anim = game_object().get<gb::Animation>()) anim->set_enabled(false);
}
