#include "kitchen/prep/cupcake_Drag_MN.h"

#include <string>

#include "core/scene_names.h"
#include "kitchen/prep/live_script.h"
#include "platform/engine/world.h"

void cupcake_Drag_MN::on_pointer_pressed(const gb::PointerEvent& event) {
    gb::GameObject& prop = game_object();
    grip_.grab(prop, event);
    ActionDownEvent.raise();
    grip_.hold(prop);
}

void cupcake_Drag_MN::on_pointer_dragged(const gb::PointerEvent& event) {
    if (grip_.follow(game_object(), event)) ActionMoveEvent.raise();
}

void cupcake_Drag_MN::on_pointer_released(const gb::PointerEvent&) {
    if (!grip_.let_go(game_object())) return;
    spoon_released();
    world().input().cursor_visible = true;
    ActionUpEvent.raise();
}

void cupcake_Drag_MN::spoon_released() {
    gb::World& w = world();
    if (w.scenes().current() != scene::cupcake_filling || game_object().name() != kSpoon) return;
    gb::Script* controller = kitchen::find_live_script(w, kController);
    if (controller && !controller->call(kSpoonReleased))
        w.report_script_error(*this, "on_pointer_released",
                              std::string(kController) + " has no method \"" + kSpoonReleased + "\"");
}
