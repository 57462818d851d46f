#pragma once
// What the three tilt controllers share: the tilt factor of the device, the
// link to the screen's mixing controller, and one frame of turning a parked
// prop until it reaches the angle that starts its pour.
//
// The mixing controller is reached by class name (see live_script.h): its
// flags through PourFlags, which the controller derives from, and its pour
// sequences by method name (Script::call), so the controllers of the three
// screens plug in without this code knowing their classes.
#include <cstdint>
#include <span>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/script.h"

struct PourFlags;

namespace kitchen {

// The tilt factor of an acceleration (in g): 0 while the device is tipped
// the other way, hardly at all, or less than 0.2 g to the left; from there
// on at least 1, growing by 1 for each further 0.15 g.
float tilt_factor(gb::Vec3 acceleration);

// An angle in degrees brought into 0 (included) to 360 (excluded).
float angle_0_360(float degrees);

// A row of a tilt controller's table: the prop (by name), the angle at or
// past which its pour starts, the controller's pour sequence, and whether
// the start also sets `touch_cheak`.
struct PourAngle {
    const char* prop;
    float angle;
    const char* pour;
    bool sets_touch_cheak;
};

// The live mixing controller of a tilt controller, kept as a handle. While
// there is none it is looked for again every kRetryFrames frames.
class ControllerLink {
public:
    static constexpr uint64_t kRetryFrames = 30;

    explicit ControllerLink(const char* class_name) : class_name_(class_name) {}

    struct Controller {
        gb::Script* script = nullptr;
        PourFlags* flags = nullptr;  // null when the controller does not share them (reported once)
    };
    // The controller for `asker`, a script of the same screen.
    Controller get(gb::Script& asker);

    const char* class_name() const { return class_name_; }

private:
    const char* class_name_;
    gb::Ref<gb::Script> script_;
    PourFlags* flags_ = nullptr;
    uint64_t next_search_frame_ = 0;
};

// One frame of the tilt controller `self`: while the controller's `cheak` is
// set, turns the prop by `degrees`, sets `touch_cheak` and, when the prop's
// name and angle match a row of `table`, clears `cheak` and starts that
// row's pour sequence.
void tilt_frame(gb::Script& self, ControllerLink& link, float degrees, std::span<const PourAngle> table);

// The device's acceleration as the world's input last read it.
gb::Vec3 device_acceleration(const gb::Script& self);

// The body of the three tilt controllers: `Self` names its mixing controller
// (kController) and its pour table (kPours).
template <class Self>
class TiltScript : public gb::Script {
public:
    // The tilt factor: 0, or at least 1 from an x acceleration of -0.2 on.
    float GetTiltValue() const { return tilt_factor(device_acceleration(*this)); }

    void on_frame() override { tilt_frame(*this, controller_, GetTiltValue() * ROTATE_AMOUNT, Self::kPours); }

private:
    float ROTATE_AMOUNT = 2;  // degrees per frame per unit of tilt
    ControllerLink controller_{Self::kController};
};

}  // namespace kitchen
