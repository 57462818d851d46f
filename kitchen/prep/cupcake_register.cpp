/*
 * Enters the scripts of the cupcake mixing screen in the script registry, each class under a
 * string equal to its C++ name.
 */
#include "kitchen/prep/cup_cake_butter_working_MN.h"
#include "kitchen/prep/cupcake_eggs.h"
#include "kitchen/prep/cupcake_flour_working_MN.h"
#include "kitchen/prep/cupcake_griding_MN.h"
#include "kitchen/prep/cupcake_mixing_controler.h"
#include "kitchen/prep/cupcake_pourables.h"
#include "kitchen/prep/register.h"
#include "platform/engine/registry.h"

void register_cupcake_mixing_scripts(gb::ScriptRegistry& r) {
    // Classes are looked up by these strings: find_live_script(), for one, returns nullptr for a
    // name the registry lacks, so a changed string must be changed in its callers too.
    r.add<cupcake_mixing_controler>("cupcake_mixing_controler");
    r.add<cup_cake_butter_working_MN>("cup_cake_butter_working_MN");
    r.add<cupcake_egg1_script_MN>("cupcake_egg1_script_MN");
    r.add<cupcake_egg2_script_MN>("cupcake_egg2_script_MN");
    r.add<cupcake_mixing_working_MN>("cupcake_mixing_working_MN");
    r.add<cupCake_suger_working_MN>("cupCake_suger_working_MN");
    r.add<cupcake_bakingPowder_MN>("cupcake_bakingPowder_MN");
    r.add<cupcake_flour_working_MN>("cupcake_flour_working_MN");
    r.add<cupcake_griding_MN>("cupcake_griding_MN");
}
