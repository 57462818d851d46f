#pragma once
// What every prop script of the cake mixing screen shares: its wired
// `thisGameObject`, the live controller, the hint hand, and a drop on the
// bowl that is taken once. Overlaps with the bowl begin again whenever the
// bowl gains a new overlap body (the egg gives it one) or the prop keeps its
// touch area, so each prop remembers that its step has been taken.
#include "kitchen/prep/cake_Controler_MN.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace kitchen {

class CakeProp : public gb::Script {
public:
    static constexpr const char* kBowl = "bowl";

    gb::Ref<gb::GameObject> thisGameObject;

    // `thisGameObject` as a member of the prop class T, for T's describe().
    template <class T>
    static constexpr gb::Ref<gb::GameObject> T::*own_field() {
        return static_cast<gb::Ref<gb::GameObject> T::*>(&CakeProp::thisGameObject);
    }

    // The step this prop plays has started (its drop was accepted).
    bool step_taken() const { return step_taken_; }

protected:
    bool own() const;
    static cake_Controler_MN* controller() { return cake_Controler_MN::Instance.get(); }
    // The controller's hint hand over the bowl.
    static void show_hand(bool shown);
    // The soft click that answers every touch of a prop.
    void touch_sound() const;
    // True once, for the first accepted drop on the bowl by this prop.
    bool take_drop_on_bowl(const gb::GameObject& other);

private:
    bool step_taken_ = false;
};

}  // namespace kitchen
