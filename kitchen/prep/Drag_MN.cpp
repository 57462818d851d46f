/*
 * Switches the held-fruit hint as a fruit is pressed and let go.
 */
#include "kitchen/prep/Drag_MN.h"

#include "core/scene_names.h"
#include "kitchen/prep/live_script.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void Drag_MN::show_fruit_hand(bool shown) {
    gb::World& w = world();
    if (w.scenes().current() != scene::cake_mixing || !game_object().compare_tag(kFruitTag)) return;
    gb::Script* controller = kitchen::find_live_script(w, kController);
    // Without a controller the touch sound is skipped too, while a missing hand picture alone does
    // not silence it.
    if (!controller) return;
    if (gb::GameObject* hand = kitchen::object_field(*controller, kFruitHand).get())
        kitchen::show_picture(*hand, shown);
    if (shown) menu_click(w);  // picking a fruit up answers with the touch sound
}
