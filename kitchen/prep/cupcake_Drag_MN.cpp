/*
 * Passes the release of the filling screen's spoon on to that screen's controller, found and
 * called by name, so this script needs no knowledge of its type.
 */
#include "kitchen/prep/cupcake_Drag_MN.h"

#include <string>

#include "core/scene_names.h"
#include "kitchen/prep/live_script.h"
#include "platform/engine/world.h"

// Runs on a release of any prop with this script, hence the scene and name tests. A missing
// controller is passed over silently; a failed call is reported as a script error.
void cupcake_Drag_MN::spoon_released() {
    gb::World& w = world();
    if (w.scenes().current() != scene::cupcake_filling || game_object().name() != kSpoon) return;
    gb::Script* controller = kitchen::find_live_script(w, kController);
    if (controller && !controller->call(kSpoonReleased))
        w.report_script_error(*this, "on_pointer_released",
                              std::string(kController) + " has no method \"" + kSpoonReleased + "\"");
}
