#pragma once
// The cupcake butter: dropped on the bowl, its dish joins the bowl, the
// butter slides in and the first egg is offered.
#include "kitchen/prep/cupcake_prop.h"

class cup_cake_butter_working_MN : public kitchen::MixingButter<cupcake_mixing_controler> {
public:
    static constexpr gb::Vec3 kOutOfView{1000, 0, 0};  // world position

    cup_cake_butter_working_MN() : MixingButter(kOutOfView) {}

    static void describe(gb::Describe<cup_cake_butter_working_MN>& d) { describe_butter(d); }
};
