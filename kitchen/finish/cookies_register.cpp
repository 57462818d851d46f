#include "kitchen/finish/cookies_next_scene_MN.h"
#include "kitchen/finish/cookies_oven_controler_MN.h"
#include "kitchen/finish/cookies_ring_collision_script_MN.h"
#include "kitchen/finish/cookies_tray_script_MN.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/rolling_pan_script.h"
#include "platform/engine/registry.h"

void register_cookies_finish_scripts(gb::ScriptRegistry& r) {
    r.add<rolling_pan_script>("rolling_pan_script");
    r.add<cookies_next_scene_MN>("cookies_next_scene_MN");
    r.add<cookies_ring_collision_script_MN>("cookies_ring_collision_script_MN");
    r.add<cookies_oven_controler_MN>("cookies_oven_controler_MN");
    r.add<cookies_tray_script_MN>("cookies_tray_script_MN");
}
