#pragma once
// The cupcake screen's three pourables: the milk carton ("milk_pack"), the
// sugar jar ("jar") and the baking powder bag ("fruitPlate"), each parked
// beside the bowl and poured by its controller sequence.
#include "kitchen/prep/cupcake_prop.h"

class cupcake_mixing_working_MN : public kitchen::CupcakePourableProp {
public:
    static constexpr gb::Vec3 kPark{290, 233, 0};
    cupcake_mixing_working_MN() : MixingPourable(kPark, "Adding_item") {}
    static void describe(gb::Describe<cupcake_mixing_working_MN>& d) {
        d.field("thisGameObject", own_field<cupcake_mixing_working_MN>());
    }
};

class cupCake_suger_working_MN : public kitchen::CupcakePourableProp {
public:
    static constexpr gb::Vec3 kPark{299, 233, 0};
    cupCake_suger_working_MN() : MixingPourable(kPark, "Adding_suger") {}
    static void describe(gb::Describe<cupCake_suger_working_MN>& d) {
        d.field("thisGameObject", own_field<cupCake_suger_working_MN>());
    }
};

class cupcake_bakingPowder_MN : public kitchen::CupcakePourableProp {
public:
    static constexpr gb::Vec3 kPark{299, 233, 0};
    cupcake_bakingPowder_MN() : MixingPourable(kPark, "Adding_BakingPowder") {}
    static void describe(gb::Describe<cupcake_bakingPowder_MN>& d) {
        d.field("thisGameObject", own_field<cupcake_bakingPowder_MN>());
    }
};
