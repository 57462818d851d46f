#pragma once
// The prop scripts of the cake mixing screen: the shared mixing props (see
// mixing_prop.h) bound to the cake's controller.
#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/mixing_prop.h"

namespace kitchen {

using CakeProp = MixingProp<cake_Controler_MN>;

}  // namespace kitchen
