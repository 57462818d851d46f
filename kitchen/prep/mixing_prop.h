#pragma once
// What every prop script of a mixing screen shares, for the cake's and the
// cupcakes' screen alike (the Controller of its screen is the parameter):
// its wired `thisGameObject`, the live controller, the hint hand, and a drop
// on the bowl that is taken once. Overlaps with the bowl begin again whenever
// the bowl gains a new overlap body (the egg gives it one) or the prop keeps
// its touch area, so each prop remembers that its step has been taken.
//
// The props both screens have in common follow: the pourables, the butter
// and the flour spoon. The definitions live in mixing_prop.cpp, made for the
// two controllers there.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cake_Controler_MN;
class cupcake_mixing_controler;

namespace kitchen {

template <class Controller>
class MixingProp : public gb::Script {
public:
    static constexpr const char* kBowl = "bowl";

    gb::Ref<gb::GameObject> thisGameObject;

    // `thisGameObject` as a member of the prop class T, for T's describe().
    template <class T>
    static constexpr gb::Ref<gb::GameObject> T::*own_field() {
        return static_cast<gb::Ref<gb::GameObject> T::*>(&MixingProp::thisGameObject);
    }

    // The step this prop plays has started (its drop was accepted).
    bool step_taken() const { return step_taken_; }

    // By default a press clicks and shows the hint hand while it is held.
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;

protected:
    bool own() const;
    static Controller* controller() { return Controller::Instance.get(); }
    // The controller's hint hand over the bowl.
    static void show_hand(bool shown);
    // The soft click that answers every touch of a prop.
    void touch_sound() const;
    // True once, for the first accepted drop on the bowl by this prop.
    bool take_drop_on_bowl(const gb::GameObject& other);
    // The screen's own tilt controller on a prop: taken away, or switched on.
    static void remove_prop_tilt(gb::GameObject& prop);
    static void enable_prop_tilt(gb::GameObject& prop);
    // The bowl (this prop) settles into the mixer's holder at that scale:
    // both hint hands go and it takes no more drags or touches.
    void settle_in_mixer(const gb::Ref<gb::GameObject>& holder, float scale);
    // The batter is mixed: the controller's celebration and next button.
    static void show_mixed();

private:
    bool step_taken_ = false;
};

// A pourable (the milk carton, the sugar jar, the baking powder): dropped on
// the bowl it is parked beside it with the tilt icon showing and its tilt
// controller on; then tipping the device to its angle, or a tap, starts the
// controller's pour. Only a parked prop pours: before its drop, or while the
// pour phase is off (`touch_cheak`), a press only shows the hint hand.
template <class Controller>
class MixingPourable : public MixingProp<Controller> {
public:
    static constexpr double kParkSeconds = 0.2;

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    MixingPourable(gb::Vec3 park, const char* pour) : park_(park), pour_(pour) {}

private:
    bool may_pour() const;
    gb::Vec3 park_;
    const char* pour_;
};

// The butter: dropped on the bowl, its dish joins the bowl, the butter slides
// in (its animation), shows in the bowl and hands over to the first egg.
template <class Controller>
class MixingButter : public MixingProp<Controller> {
public:
    gb::Ref<gb::GameObject> butter_in_bowl;
    gb::Ref<gb::GameObject> egg1;

    template <class T>
    static void describe_butter(gb::Describe<T>& d) {
        using Obj = gb::Ref<gb::GameObject>;
        d.field("thisGameObject", MixingProp<Controller>::template own_field<T>())
            .field("butter_in_bowl", static_cast<Obj T::*>(&MixingButter::butter_in_bowl))
            .field("egg1", static_cast<Obj T::*>(&MixingButter::egg1));
    }

    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    explicit MixingButter(gb::Vec3 out_of_view) : out_of_view_(out_of_view) {}

private:
    gb::Task slide_in();
    gb::Vec3 out_of_view_;  // world position
};

// The flour spoon: dropped on the bowl it takes the sugar jar's tilt
// controller away, goes beside the bowl, tips, and the controller pours.
template <class Controller>
class MixingFlourSpoon : public MixingProp<Controller> {
public:
    static constexpr float kTipAngle = 30;

    gb::Ref<gb::GameObject> suger;

    template <class T>
    static void describe_spoon(gb::Describe<T>& d) {
        d.field("thisGameObject", MixingProp<Controller>::template own_field<T>())
            .field("suger", static_cast<gb::Ref<gb::GameObject> T::*>(&MixingFlourSpoon::suger));
    }

    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

protected:
    explicit MixingFlourSpoon(gb::Vec3 beside_bowl) : beside_bowl_(beside_bowl) {}

private:
    gb::Vec3 beside_bowl_;
};

template <>
void MixingProp<cake_Controler_MN>::remove_prop_tilt(gb::GameObject& prop);
template <>
void MixingProp<cake_Controler_MN>::enable_prop_tilt(gb::GameObject& prop);
template <>
void MixingProp<cupcake_mixing_controler>::remove_prop_tilt(gb::GameObject& prop);
template <>
void MixingProp<cupcake_mixing_controler>::enable_prop_tilt(gb::GameObject& prop);

}  // namespace kitchen
