#pragma once
// On the topping templates: a piece that stops overlapping the cake (or the
// second decoration's area) while it is being placed has left the cake, so
// the placer removes it when the finger lets go.
#include "platform/engine/script.h"

class Exit_Chaking_MN : public gb::Script {
public:
    static void describe(gb::Describe<Exit_Chaking_MN>&) {}
    void on_overlap_end(gb::GameObject& other, gb::AreaKind kind) override;
};
