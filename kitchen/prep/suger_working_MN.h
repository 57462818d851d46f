#pragma once
// The sugar jar ("jar"): parked at (260, 213), poured by Adding_suger.
#include "kitchen/prep/pourable_prop.h"

class suger_working_MN : public kitchen::PourableProp {
public:
    static constexpr gb::Vec3 kPark{260, 213, 0};

    suger_working_MN() : MixingPourable(kPark, "Adding_suger") {}

    static void describe(gb::Describe<suger_working_MN>& d) { d.field("thisGameObject", own_field<suger_working_MN>()); }
};
