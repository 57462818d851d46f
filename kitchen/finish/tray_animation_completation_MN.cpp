/*
 * Passes the tray's animation event on to the decoration controller, if one is live.
 */
#include "kitchen/finish/tray_animation_completation_MN.h"

#include "kitchen/finish/decoration_controler_script.h"

void tray_animation_completation_MN::Animation_complete_func() {
    if (auto* ctrl = decoration_controler_script::inst.get()) ctrl->tray_landed();
}
