#pragma once
// What every prop script of the cupcake mixing screen shares, as CakeProp
// does for the cake: its wired `thisGameObject`, the live cupcake controller,
// the hint hand, and a drop on the bowl taken once.
#include "kitchen/prep/cupcake_mixing_controler.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace kitchen {

class CupcakeProp : public gb::Script {
public:
    static constexpr const char* kBowl = "bowl";

    gb::Ref<gb::GameObject> thisGameObject;

    template <class T>
    static constexpr gb::Ref<gb::GameObject> T::*own_field() {
        return static_cast<gb::Ref<gb::GameObject> T::*>(&CupcakeProp::thisGameObject);
    }

    bool step_taken() const { return step_taken_; }

protected:
    bool own() const;
    static cupcake_mixing_controler* controller() { return cupcake_mixing_controler::Instance.get(); }
    static void show_hand(bool shown);
    void touch_sound() const;
    bool take_drop_on_bowl(const gb::GameObject& other);

private:
    bool step_taken_ = false;
};

// The cupcake screen's tilt controller on a prop: taken away, or switched on.
void remove_cupcake_tilt(gb::GameObject& prop);
void enable_cupcake_tilt(gb::GameObject& prop);

// The cupcake pourables (milk, sugar, baking powder): parked beside the bowl
// with the tilt icon, poured by tipping the device or by a tap.
class CupcakePourableProp : public CupcakeProp {
public:
    static constexpr double kParkSeconds = 0.2;

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    CupcakePourableProp(gb::Vec3 park, const char* pour) : park_(park), pour_(pour) {}

private:
    gb::Vec3 park_;
    const char* pour_;
};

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
