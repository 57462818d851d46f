#pragma once
// The tilt controller of the cake mixing screen: while the mixing controller's
// `cheak` is set (a pourable prop is parked beside the bowl), tipping the
// device to the left turns this prop, and reaching its angle starts its pour.
//
// The controller is the running script registered as "cake_Controler_MN"; it
// derives from PourFlags and binds the pour sequences by name:
// "milk_pack" pours at 70 degrees (Adding_item), "jar" at 70 (Adding_suger).
#include "kitchen/prep/tilt.h"

class Spaceship : public kitchen::TiltScript<Spaceship> {
public:
    static constexpr const char* kController = "cake_Controler_MN";
    static constexpr kitchen::PourAngle kPours[] = {
        {"milk_pack", 70, "Adding_item", false},
        {"jar", 70, "Adding_suger", false},
    };

    static void describe(gb::Describe<Spaceship>&) {}
};
