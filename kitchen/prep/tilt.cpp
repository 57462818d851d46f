/*
 * Turns a left tilt of the device into rotation of a parked prop and starts its pour at the
 * table's angle. Each frame, tilt_frame asks the ControllerLink for the mixing controller, returns
 * unless `cheak` is set, then turns the prop and compares its world angle with the table.
 */
#include "kitchen/prep/tilt.h"

#include <cmath>
#include <string>

#include "kitchen/prep/PourFlags.h"
#include "kitchen/prep/live_script.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace kitchen {

namespace {
constexpr double kDeadZone = 0.05;      // g of left tilt that count for nothing
constexpr double kRightOrFlat = -0.01;  // x at or above this is no left tilt at all
constexpr double kGPerUnit = 0.15;      // g per unit of the factor
}  // namespace

float tilt_factor(gb::Vec3 acceleration) {
    // In double, so that x = -0.2 gives the first non-zero factor, 1, and not
    // a rounding error below it.
    const double x = acceleration.x;
    const double t = std::abs(x);
    // The negated comparison also turns a NaN reading into 0.
    if (t < kDeadZone || !(x < kRightOrFlat)) return 0;
    const double r = (t - kDeadZone) / kGPerUnit;
    // x = -0.1 gives r = 0.33 and so 0; x = -0.35 gives about 2.
    return r >= 1 ? static_cast<float>(r) : 0.0f;
}

float angle_0_360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which belongs at 0.
    return a >= 360.0f ? 0.0f : a;
}

ControllerLink::Controller ControllerLink::get(gb::Script& asker) {
    if (gb::Script* s = script_.get()) return {s, flags_};
    gb::World& w = asker.world();
    if (w.frame() < next_search_frame_) return {};
    gb::Script* found = find_live_script(w, class_name_);
    if (!found) {
        script_.reset();
        // A search that fails at frame 100 is repeated at frame 130 at the earliest.
        next_search_frame_ = w.frame() + kRetryFrames;
        return {};
    }
    script_ = gb::Ref<gb::Script>(std::static_pointer_cast<gb::Script>(found->shared_from_this()));
    flags_ = dynamic_cast<PourFlags*>(found);
    // Reported once per controller found, because the stored handle makes later calls return
    // before this point.
    if (!flags_)
        w.report_script_error(asker, "on_frame",
                              std::string(class_name_) + " does not share the pour flags (PourFlags)");
    return {found, flags_};
}

void tilt_frame(gb::Script& self, ControllerLink& link, float degrees, std::span<const PourAngle> table) {
    auto [controller, flags] = link.get(self);
    if (!controller || !flags || !flags->cheak) return;
    gb::GameObject& prop = self.game_object();
    prop.set_rotation(prop.rotation() + degrees);
    // Set even when `degrees` is 0, so a tap can pour while the device lies flat.
    flags->touch_cheak = true;

    const float angle = angle_0_360(prop.world_rotation());
    for (const PourAngle& row : table) {
        if (prop.name() != row.prop || angle < row.angle) continue;
        // Cleared before the call, so the next frame returns early instead of starting the pour
        // again.
        flags->cheak = false;
        if (row.sets_touch_cheak) flags->touch_cheak = true;
        if (!controller->call(row.pour))
            self.world().report_script_error(
                self, "on_frame", std::string(link.class_name()) + " has no method \"" + row.pour + "\"");
        return;
    }
}

gb::Vec3 device_acceleration(const gb::Script& self) {
    return self.world().input().acceleration;
}

}  // namespace kitchen
