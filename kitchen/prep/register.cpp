/*
 * Binds the kitchen's script classes, and some of their static members, to the string names under
 * which the registry knows them. One entry function runs the groups in turn: the helpers with the
 * recipe choices, then the cake, cookies and cupcake mixing screens. The helpers can stand alone
 * because the tilt controllers among them look up their mixing controller by name at run time and
 * need none of its types here.
 */
#include "kitchen/prep/register.h"

#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/butter_working_MN.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/egg1_script.h"
#include "kitchen/prep/flour_working_MN.h"
#include "kitchen/prep/fruit_adding_MN.h"
#include "kitchen/prep/ingirident_animation_MN.h"
#include "kitchen/prep/mixing_working_MN.h"
#include "kitchen/prep/suger_working_MN.h"
#include "kitchen/prep/ScaleBtnEffect.h"
#include "kitchen/prep/Spaceship.h"
#include "kitchen/prep/cookies_Drag_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/recipe_cake.h"
#include "kitchen/prep/cookies_selection_script_MN.h"
#include "kitchen/prep/cup_cake_selection_MN.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "kitchen/prep/mobile_controler_Cupcake_MN.h"
#include "kitchen/prep/mobile_controler_cookies_MN.h"
#include "platform/engine/registry.h"
#include "kitchen/prep/cookies_Mixing_controler_MN.h"
#include "kitchen/prep/cookies_brown_suger_script_MN.h"
#include "kitchen/prep/cookies_butter_script_MN.h"
#include "kitchen/prep/cookies_egg_script_MN.h"
#include "kitchen/prep/cookies_grinder_script_MN.h"
#include "kitchen/prep/cookies_pourables.h"

void register_kitchen_prep_scripts(gb::ScriptRegistry& r) {
    register_kitchen_prep_helpers(r);
    register_cake_mixing_scripts(r);
    register_cookies_mixing_scripts(r);
    register_cupcake_mixing_scripts(r);
}

void register_kitchen_prep_helpers(gb::ScriptRegistry& r) {
    r.add<Drag_MN>("Drag_MN");
    r.add<cupcake_Drag_MN>("cupcake_Drag_MN");
    r.add<cookies_Drag_MN>("cookies_Drag_MN");
    r.add<Spaceship>("Spaceship");
    // Reaches its controller through the string "cupcake_mixing_controler". While no such script
    // is live, the tilt step returns without turning the prop, so this registration does not
    // depend on the mixing screens.
    r.add<mobile_controler_Cupcake_MN>("mobile_controler_Cupcake_MN");
    r.add<mobile_controler_cookies_MN>("mobile_controler_cookies_MN");
    r.add<ScaleBtnEffect>("ScaleBtnEffect");

    // The recipe choices.
    r.add<cake_selection_script>("cake_selection_script");
    r.add<recipe_cake>("recipe_cake");
    r.add<cup_cake_selection_MN>("cup_cake_selection_MN");
    r.add<cookies_selection_script_MN>("cookies_selection_script_MN");

    // A static belongs to the class and not to one script object, so it is registered by its
    // address under a "Class.member" name, apart from the class itself.
    r.add_static("cake_selection_script.cake_value", &cake_selection_script::cake_value);
    r.add_static("cup_cake_selection_MN.cupCake_value", &cup_cake_selection_MN::cupCake_value);
    r.add_static("cookies_selection_script_MN.cookies_value", &cookies_selection_script_MN::cookies_value);
}

void register_cake_mixing_scripts(gb::ScriptRegistry& r) {
    r.add<cake_Controler_MN>("cake_Controler_MN");
    // Runs the same handlers as suger_working_MN. Only the parking place and the pour name given
    // to the constructor differ, so the two need separate registered types.
    r.add<mixing_working_MN>("mixing_working_MN");
    r.add<butter_working_MN>("butter_working_MN");
    r.add<egg1_script>("egg1_script");
    r.add<suger_working_MN>("suger_working_MN");
    r.add<flour_working_MN>("flour_working_MN");
    r.add<fruit_adding_MN>("fruit_adding_MN");
    r.add<ingirident_animation_MN>("ingirident_animation_MN");
    r.add<FuriteSelection>("FuriteSelection");

    r.add_static("cake_Controler_MN.star_pos", &cake_Controler_MN::star_pos);
    r.add_static("FuriteSelection.Furite_no", &FuriteSelection::Furite_no);
    r.add_static("ingirident_animation_MN.hand_cheak", &ingirident_animation_MN::hand_cheak);
}

void register_cookies_mixing_scripts(gb::ScriptRegistry& r) {
    // This string has to equal `kController` in mobile_controler_cookies_MN. With a different name
    // the search for the live controller finds nothing, and the cookies props do not turn.
    r.add<cookies_Mixing_controler_MN>("cookies_Mixing_controler_MN");
    r.add<cookies_flour_working>("cookies_flour_working");
    r.add<cookies_milk_working>("cookies_milk_working");
    r.add<cookies_water_working>("cookies_water_working");
    r.add<cookies_butter_script_MN>("cookies_butter_script_MN");
    r.add<cookies_brown_suger_script_MN>("cookies_brown_suger_script_MN");
    r.add<cookies_egg_script_MN>("cookies_egg_script_MN");
    r.add<cookies_grinder_script_MN>("cookies_grinder_script_MN");
}
