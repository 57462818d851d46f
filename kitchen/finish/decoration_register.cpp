/*
 * Registers the decoration scene's scripts under text names, along with three static values of the
 * controller that can then be reached by name.
 */
#include "kitchen/finish/Exit_Chaking_MN.h"
#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/glass_animation_completation_MN.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/stop_animations_MN.h"
#include "kitchen/finish/toping_deco2_MN.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/finish/toping_placing_MN1.h"
#include "kitchen/finish/tray_animation_completation_MN.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

void register_decoration_scripts(gb::ScriptRegistry& r) {
    // Each name is spelled apart from its type, so renaming a class does not change it; anything
    // that looks a script up by text depends on this spelling.
    r.add<decoration_controler_script>("decoration_controler_script");
    r.add<glass_animation_completation_MN>("glass_animation_completation_MN");
    r.add<tray_animation_completation_MN>("tray_animation_completation_MN");
    r.add<toping_placing_MN>("toping_placing_MN");
    r.add<toping_placing_MN1>("toping_placing_MN1");
    r.add<toping_deco2_MN>("toping_deco2_MN");
    r.add<Exit_Chaking_MN>("Exit_Chaking_MN");
    r.add<stop_animations_MN>("stop_animations_MN");

    // The registry receives addresses, which stay valid because static members live as long as the
    // program.
    r.add_static("decoration_controler_script.menu_points", &decoration_controler_script::menu_points);
    r.add_static("decoration_controler_script.particle_no", &decoration_controler_script::particle_no);
    r.add_static("decoration_controler_script.topping_count", &decoration_controler_script::topping_count);
}
