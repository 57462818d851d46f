#pragma once
// What every prop script of the cookies mixing screen shares: its wired
// `thisGameObject`, the live controller, the hint hand over the bowl, a drop
// on the bowl taken once, and the cookies tilt controller of a pourable.
// Props arrive one at a time on the stage and leave when used up.
#include "kitchen/prep/cookies_Mixing_controler_MN.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace kitchen {

class CookiesProp : public gb::Script {
public:
    static constexpr const char* kBowl = "bowl";

    gb::Ref<gb::GameObject> thisGameObject;
    bool hand_cheak = false;

    template <class T>
    static constexpr gb::Ref<gb::GameObject> T::*own_field() {
        return static_cast<gb::Ref<gb::GameObject> T::*>(&CookiesProp::thisGameObject);
    }

    bool step_taken() const { return step_taken_; }

protected:
    bool own() const;
    static cookies_Mixing_controler_MN* controller() { return cookies_Mixing_controler_MN::Instance.get(); }
    static void show_hand(bool shown);
    void touch_sound() const;
    // True once, for the first accepted drop on the bowl by this prop.
    bool take_drop_on_bowl(const gb::GameObject& other);

private:
    bool step_taken_ = false;
};

// The cookies pourables (flour bag, milk carton, water jug): dropped on the
// bowl they are parked above it a frame later with the tilt icon showing;
// tipping the device to their angle, or a tap once the pour phase is on,
// starts the controller's pour.
class CookiesPourable : public CookiesProp {
public:
    static constexpr gb::Vec3 kPark{135, 193, 0};
    static constexpr double kParkSeconds = 1.0;

    void on_start() override { hand_cheak = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    CookiesPourable(const char* pour, bool enables_tilt) : pour_(pour), enables_tilt_(enables_tilt) {}

private:
    gb::Task park();
    const char* pour_;
    bool enables_tilt_;
};

// The cookies tilt controller of the prop, on or off.
void set_cookies_tilt(gb::GameObject& prop, bool on);

}  // namespace kitchen
