/*
 * Hands the cream step's three script classes to the engine's registry under their class names,
 * then two of their static values under names of the form class.member.
 */
#include "kitchen/finish/MaskDetect_MN.h"
#include "kitchen/finish/creaming_cake_MN.h"
#include "kitchen/finish/knife_MN.h"
#include "kitchen/finish/register.h"
#include "platform/engine/registry.h"

void register_cream_scripts(gb::ScriptRegistry& r) {
    r.add<creaming_cake_MN>("creaming_cake_MN");
    r.add<knife_MN>("knife_MN");
    r.add<MaskDetect_MN>("MaskDetect_MN");

    r.add_static("creaming_cake_MN.cream_selection_value", &creaming_cake_MN::cream_selection_value);
    r.add_static("MaskDetect_MN.check_is_knif", &MaskDetect_MN::check_is_knif);
}
