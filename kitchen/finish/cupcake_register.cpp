#include "kitchen/finish/cupcake_cupFilling_controler.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/spoon_trigger_MN.h"
#include "platform/engine/registry.h"

void register_cupcake_finish_scripts(gb::ScriptRegistry& r) {
    r.add<cupcake_cup_selection_script>("cupcake_cup_selection_script");
    r.add<cupcake_cupFilling_controler>("cupcake_cupFilling_controler");
    r.add<spoon_trigger_MN>("spoon_trigger_MN");

    r.add_static("cupcake_cup_selection_script.cup_val", &cupcake_cup_selection_script::cup_val);
}
