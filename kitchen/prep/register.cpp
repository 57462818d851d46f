#include "kitchen/prep/register.h"

#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/ScaleBtnEffect.h"
#include "kitchen/prep/Spaceship.h"
#include "kitchen/prep/cookies_Drag_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "kitchen/prep/mobile_controler_Cupcake_MN.h"
#include "kitchen/prep/mobile_controler_cookies_MN.h"
#include "platform/engine/registry.h"

void register_kitchen_prep_scripts(gb::ScriptRegistry& r) {
    r.add<Drag_MN>("Drag_MN");
    r.add<cupcake_Drag_MN>("cupcake_Drag_MN");
    r.add<cookies_Drag_MN>("cookies_Drag_MN");
    r.add<Spaceship>("Spaceship");
    r.add<mobile_controler_Cupcake_MN>("mobile_controler_Cupcake_MN");
    r.add<mobile_controler_cookies_MN>("mobile_controler_cookies_MN");
    r.add<ScaleBtnEffect>("ScaleBtnEffect");

    // The recipe choices.
    r.add<cake_selection_script>("cake_selection_script");
    r.add<cup_cake_selection_MN>("cup_cake_selection_MN");
    r.add<cookies_selection_script_MN>("cookies_selection_script_MN");

    r.add_static("cake_selection_script.cake_value", &cake_selection_script::cake_value);
    r.add_static("cup_cake_selection_MN.cupCake_value", &cup_cake_selection_MN::cupCake_value);
    r.add_static("cookies_selection_script_MN.cookies_value", &cookies_selection_script_MN::cookies_value);
}
