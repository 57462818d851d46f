/*
 * Passes the call on to the current decoration controller as glass_landed(), or does nothing
 * without one.
 */
#include "kitchen/finish/glass_animation_completation_MN.h"

#include "kitchen/finish/decoration_controler_script.h"

void glass_animation_completation_MN::Animation_complete_func() {
    if (auto* ctrl = decoration_controler_script::inst.get()) ctrl->glass_landed();
}
