/*
 * Passes one registry through the registration function of each finishing step, so the caller
 * makes a single call.
 */
#include "kitchen/finish/register.h"

void register_kitchen_finish_scripts(gb::ScriptRegistry& registry) {
    register_oven_scripts(registry);
    register_cream_scripts(registry);
    register_face_scripts(registry);
    register_decoration_scripts(registry);
    register_cookies_finish_scripts(registry);
    register_cupcake_finish_scripts(registry);
}
