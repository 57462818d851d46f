#pragma once
// A prop to play with: dragged about by the finger, it goes back to its
// place when let go.
#include "audio_fx/drag_home.h"

class dg : public drag_home::DragHome {
public:
    static void describe(gb::Describe<dg>& d) { describe_fields(d); }
};
