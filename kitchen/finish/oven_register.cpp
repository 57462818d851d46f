/*
 * Registers the oven step's script classes under their own names, together with two counters of
 * Fries_Making_Drag as statics.
 */
#include "kitchen/finish/Fries_Making_Drag.h"
#include "kitchen/finish/OvenBtn_MN.h"
#include "kitchen/finish/close_door_MN.h"
#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/oven_MN.h"
#include "kitchen/finish/register.h"
#include "platform/engine/registry.h"

void register_oven_scripts(gb::ScriptRegistry& r) {
    r.add<oven_MN>("oven_MN");
    r.add<close_door_MN>("close_door_MN");
    r.add<cup_MN>("cup_MN");
    r.add<OvenBtn_MN>("OvenBtn_MN");
    r.add<Fries_Making_Drag>("Fries_Making_Drag");

    // Published under "Class.member" text, the form in which find_static() looks up a static by
    // name.
    r.add_static("Fries_Making_Drag.door1_count", &Fries_Making_Drag::door1_count);
    r.add_static("Fries_Making_Drag.door2_count", &Fries_Making_Drag::door2_count);
}
