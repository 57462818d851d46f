#pragma once
// The tilt controller of the cupcake mixing screen: while the mixing controller's
// `cheak` is set (a pourable prop is parked beside the bowl), tipping the
// device to the left turns this prop, and reaching its angle starts its pour.
//
// The controller is the running script registered as "cupcake_mixing_controler"; it
// derives from PourFlags and binds the pour sequences by name:
// "milk_pack" pours at 70 degrees (Adding_item), "jar" at 30 (Adding_suger)
// and the baking powder bag, named "fruitPlate", at 30 (Adding_BakingPowder).
#include "kitchen/prep/tilt.h"

class mobile_controler_Cupcake_MN : public kitchen::TiltScript<mobile_controler_Cupcake_MN> {
public:
    static constexpr const char* kController = "cupcake_mixing_controler";
    static constexpr kitchen::PourAngle kPours[] = {
        {"milk_pack", 70, "Adding_item", false},
        {"jar", 30, "Adding_suger", true},
        {"fruitPlate", 30, "Adding_BakingPowder", true},
    };

    static void describe(gb::Describe<mobile_controler_Cupcake_MN>&) {}
};
