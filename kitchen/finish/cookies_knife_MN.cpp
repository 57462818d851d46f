#include "kitchen/finish/cookies_knife_MN.h"

#include "core/scene_names.h"
#include "kitchen/finish/cookies_MaskDetect_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void cookies_knife_MN::set_spreading(bool on) {
    cookies_MaskDetect_MN::check_is_knif = on;
    // Under the finger while held, the spatula stops catching the pointer so
    // that the cookie beneath feels it hovering.
    kitchen::set_touchable(game_object(), !on);
}

void cookies_knife_MN::on_pointer_pressed(const gb::PointerEvent&) {
    if (game_object().name() != kToolName) return;
    menu_click(world());
    set_spreading(true);
}

void cookies_knife_MN::on_pointer_released(const gb::PointerEvent&) {
    if (game_object().name() != kToolName) return;
    set_spreading(false);
}

void cookies_knife_MN::on_hidden() {
    if (cookies_MaskDetect_MN::check_is_knif) cookies_MaskDetect_MN::check_is_knif = false;
}

void cookies_knife_MN::Next_func() {
    menu_click(world());
    world().scenes().load(scene::cookies_decoration);
}
