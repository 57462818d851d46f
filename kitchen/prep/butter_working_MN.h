#pragma once
// The butter: dropped on the bowl, its dish joins the bowl, the butter slides
// in (its animation), shows in the bowl and hands over to the egg.
#include "kitchen/prep/cake_prop.h"

class butter_working_MN : public kitchen::MixingButter<cake_Controler_MN> {
public:
    static constexpr gb::Vec3 kOutOfView{1000, 100, 0};  // world position

    butter_working_MN() : MixingButter(kOutOfView) {}

    static void describe(gb::Describe<butter_working_MN>& d) { describe_butter(d); }
};
