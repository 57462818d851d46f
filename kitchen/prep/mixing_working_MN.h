#pragma once
// The milk carton ("milk_pack"): parked at (300, 380), poured by Adding_item.
#include "kitchen/prep/pourable_prop.h"

class mixing_working_MN : public kitchen::PourableProp {
public:
    static constexpr gb::Vec3 kPark{300, 380, 0};

    mixing_working_MN() : MixingPourable(kPark, "Adding_item") {}

    static void describe(gb::Describe<mixing_working_MN>& d) { d.field("thisGameObject", own_field<mixing_working_MN>()); }
};
