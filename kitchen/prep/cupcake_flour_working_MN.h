#pragma once
// The cupcake flour spoon: dropped on the bowl it takes the sugar jar's tilt
// controller away, goes beside the bowl, tips, and the controller pours.
#include "kitchen/prep/cupcake_prop.h"

class cupcake_flour_working_MN : public kitchen::MixingFlourSpoon<cupcake_mixing_controler> {
public:
    static constexpr gb::Vec3 kBesideBowl{790, 83, 0};

    cupcake_flour_working_MN() : MixingFlourSpoon(kBesideBowl) {}

    static void describe(gb::Describe<cupcake_flour_working_MN>& d) { describe_spoon(d); }
};
