/*
 * Enters the cupcake scripts in the registry under their class names, together with two class-wide
 * values that other code can then reach by text. cupcake_Exit_Chaking_MN has no header of its own
 * here; it comes with cupcake_toping_placing_MN.h.
 */
#include "kitchen/finish/CAPCAKE_oven_MN.h"
#include "kitchen/finish/cupcake_MN.h"
#include "kitchen/finish/cupcake_OvenBtn_MN.h"
#include "kitchen/finish/cupcake_close_door_MN.h"
#include "kitchen/finish/cupcake_MaskDetect_MN.h"
#include "kitchen/finish/cupcake_creaming_controler.h"
#include "kitchen/finish/cupcake_cupFilling_controler.h"
#include "kitchen/finish/cupcake_decoration_controler_script.h"
#include "kitchen/finish/cupcake_plate_MN.h"
#include "kitchen/finish/cupcake_toping_placing_MN.h"
#include "kitchen/finish/cupcake_tube_MN.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/spoon_trigger_MN.h"
#include "platform/engine/registry.h"

void register_cupcake_finish_scripts(gb::ScriptRegistry& r) {
    r.add<cupcake_cup_selection_script>("cupcake_cup_selection_script");
    r.add<cupcake_cupFilling_controler>("cupcake_cupFilling_controler");
    r.add<spoon_trigger_MN>("spoon_trigger_MN");
    r.add<CAPCAKE_oven_MN>("CAPCAKE_oven_MN");
    r.add<cupcake_MN>("cupcake_MN");
    r.add<cupcake_close_door_MN>("cupcake_close_door_MN");
    r.add<cupcake_OvenBtn_MN>("cupcake_OvenBtn_MN");
    r.add<cupcake_creaming_controler>("cupcake_creaming_controler");
    r.add<cupcake_tube_MN>("cupcake_tube_MN");
    r.add<cupcake_MaskDetect_MN>("cupcake_MaskDetect_MN");
    r.add<cupcake_decoration_controler_script>("cupcake_decoration_controler_script");
    r.add<cupcake_toping_placing_MN>("cupcake_toping_placing_MN");
    r.add<cupcake_Exit_Chaking_MN>("cupcake_Exit_Chaking_MN");
    r.add<cupcake_plate_MN>("cupcake_plate_MN");

    // The key is the exact "Class.field" text that lookups such as decor::static_int must pass; a
    // misspelt key is simply not found and the caller gets its fallback. The registry receives the
    // address of the static itself, so a change made in code, such as the tube switching
    // check_is_knif, concerns the same variable that is registered here.
    r.add_static("cupcake_cup_selection_script.cup_val", &cupcake_cup_selection_script::cup_val);
    r.add_static("cupcake_MaskDetect_MN.check_is_knif", &cupcake_MaskDetect_MN::check_is_knif);
}
