#pragma once
// The cake's pourables (the milk carton and the sugar jar): dropped on the
// bowl they are parked beside it with the tilt icon showing and their tilt
// controller on; then tipping the device to their angle, or a tap, starts
// the controller's pour. Until the pour phase is on (`touch_cheak`), a
// press only shows the hint hand.
#include "kitchen/prep/cake_prop.h"
#include "platform/engine/math.h"

namespace kitchen {

class PourableProp : public CakeProp {
public:
    static constexpr double kParkSeconds = 0.2;

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    PourableProp(gb::Vec3 park, const char* pour) : park_(park), pour_(pour) {}

private:
    gb::Vec3 park_;
    const char* pour_;
};

}  // namespace kitchen
