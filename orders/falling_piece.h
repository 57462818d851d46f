#pragma once
// On a decoration piece the first bite knocked off the cake. While it falls
// and where it lands it keeps its touch area (its shape for the plate and
// the table), so the pointer still finds it: a press on it goes on to the
// cake that is eaten, as a bite where the piece is over the cake and as
// nothing elsewhere. The piece itself takes no press.
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class Eating_Scripts;

class falling_piece : public gb::Script {
public:
    gb::Ref<Eating_Scripts> eater;

    static void describe(gb::Describe<falling_piece>& d) { d.field("eater", &falling_piece::eater); }

    void on_pointer_pressed(const gb::PointerEvent& e) override;
};
