/*
 * Enters the cookies finishing scripts in the registry, each under a string name, along with two
 * static fields of cookies_MaskDetect_MN.
 */
#include "kitchen/finish/cookies_MaskDetect_MN.h"
#include "kitchen/finish/cookies_creaming_MN.h"
#include "kitchen/finish/cookies_decoration_controler_MN.h"
#include "kitchen/finish/cookies_knife_MN.h"
#include "kitchen/finish/cookies_next_scene_MN.h"
#include "kitchen/finish/cookies_oven_controler_MN.h"
#include "kitchen/finish/cookies_ring_collision_script_MN.h"
#include "kitchen/finish/cookies_tray_script_MN.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/rolling_pan_script.h"
#include "platform/engine/registry.h"

void register_cookies_finish_scripts(gb::ScriptRegistry& r) {
    // The type and the string are separate arguments, and the compiler does not compare them, so
    // renaming a class means changing its string by hand.
    r.add<rolling_pan_script>("rolling_pan_script");
    r.add<cookies_next_scene_MN>("cookies_next_scene_MN");
    r.add<cookies_ring_collision_script_MN>("cookies_ring_collision_script_MN");
    r.add<cookies_oven_controler_MN>("cookies_oven_controler_MN");
    r.add<cookies_tray_script_MN>("cookies_tray_script_MN");
    r.add<cookies_MaskDetect_MN>("cookies_MaskDetect_MN");
    r.add<cookies_knife_MN>("cookies_knife_MN");
    r.add<cookies_creaming_MN>("cookies_creaming_MN");
    r.add<cookies_decoration_controler_MN>("cookies_decoration_controler_MN");

    // Statics are passed by address under a class-dot-member name. check_is_knif is the flag that
    // cookies_knife_MN raises while the spatula is held.
    r.add_static("cookies_MaskDetect_MN.check_is_knif", &cookies_MaskDetect_MN::check_is_knif);
    r.add_static("cookies_MaskDetect_MN.parti_run", &cookies_MaskDetect_MN::parti_run);
}
