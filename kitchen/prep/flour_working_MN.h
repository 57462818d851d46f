#pragma once
// The flour spoon: dropped on the bowl it takes the sugar jar's tilt
// controller away, goes beside the bowl, tips, and the controller pours.
#include "kitchen/prep/cake_prop.h"

class flour_working_MN : public kitchen::MixingFlourSpoon<cake_Controler_MN> {
public:
    static constexpr gb::Vec3 kBesideBowl{732, 83, 0};

    flour_working_MN() : MixingFlourSpoon(kBesideBowl) {}

    static void describe(gb::Describe<flour_working_MN>& d) { describe_spoon(d); }
};
