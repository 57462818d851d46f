#pragma once
// The tilt controller of the cookies mixing screen: while the mixing controller's
// `cheak` is set (a pourable prop is parked beside the bowl), tipping the
// device to the left turns this prop, and reaching its angle starts its pour.
//
// The controller is the running script registered as "cookies_Mixing_controler_MN"; it
// derives from PourFlags and binds the pour sequences by name:
// "flour" pours at 26 degrees (Adding_flour), "milk" at 25 (Adding_milk)
// and "water" at 25 (Adding_water).
#include "kitchen/prep/tilt.h"

class mobile_controler_cookies_MN : public kitchen::TiltScript<mobile_controler_cookies_MN> {
public:
    static constexpr const char* kController = "cookies_Mixing_controler_MN";
    static constexpr kitchen::PourAngle kPours[] = {
        {"flour", 26, "Adding_flour", true},
        {"milk", 25, "Adding_milk", true},
        {"water", 25, "Adding_water", true},
    };

    static void describe(gb::Describe<mobile_controler_cookies_MN>&) {}
};
