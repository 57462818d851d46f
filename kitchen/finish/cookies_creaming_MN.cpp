/*
 * Next_func runs the shared menu click, then asks for the decoration scene.
 */
#include "kitchen/finish/cookies_creaming_MN.h"

#include "core/scene_names.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void cookies_creaming_MN::Next_func() {
    menu_click(world());
    world().scenes().load(scene::cookies_decoration);
}
