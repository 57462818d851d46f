#pragma once
// The prop scripts of the cupcake mixing screen: the shared mixing props (see
// mixing_prop.h) bound to the cupcake controller, and the two eggs.
#include "kitchen/prep/cupcake_mixing_controler.h"
#include "kitchen/prep/mixing_prop.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace kitchen {

using CupcakeProp = MixingProp<cupcake_mixing_controler>;
using CupcakePourableProp = MixingPourable<cupcake_mixing_controler>;

// The cupcake screen's tilt controller on a prop: taken away, or switched on.
void remove_cupcake_tilt(gb::GameObject& prop);
void enable_cupcake_tilt(gb::GameObject& prop);

// The two cupcake eggs: dropped on the bowl, an egg lands on the rim and
// waits for a tap that cracks it. The bowl loses its overlap body while an
// egg rests on it and gets a new one at the crack.
class CupcakeEgg : public CupcakeProp {
public:
    static constexpr gb::Vec3 kOnTheRim{0, 151, 0};
    static constexpr double kLandSeconds = 0.5;
    static constexpr const char* kCrackState = "moving";
    static constexpr const char* kCrackSound = "eggsound";

    gb::Ref<gb::GameObject> bowl;
    bool active_egg = false;  // on the rim, waiting for the tap

    void on_start() override { active_egg = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    virtual void landed() {}
    virtual void cracked() = 0;

private:
    gb::Task land();
};

}  // namespace kitchen
