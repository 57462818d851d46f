#pragma once
// The cake's pourables (the milk carton and the sugar jar), parked beside the
// bowl and poured by tipping or a tap (see MixingPourable).
#include "kitchen/prep/cake_prop.h"

namespace kitchen {

using PourableProp = MixingPourable<cake_Controler_MN>;

}  // namespace kitchen
