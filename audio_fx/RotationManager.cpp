/*
 * Turns a wheel by the pointer and counts its laps. Each frame on_frame works out one signed step,
 * glPrFltDeltaRotation, from the drag or from what is left of the last one, turns the wheel by it
 * and lets count_laps add it up. The last lap locks the finger out and starts a coroutine that
 * lifts the lock. on_start fills the lap counter, so it has to run before laps are counted.
 */
#include "audio_fx/RotationManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace {
constexpr float kZoomStep = 0.1f;
constexpr float kZoomMax = 2.0f;
constexpr float kZoomMin = 0.5f;
}  // namespace

void RotationManager::on_start() {
    Instance = gb::Ref<RotationManager>(std::static_pointer_cast<RotationManager>(shared_from_this()));
    glPlBoolCanRotate = true;
    boolCountRotations = true;
    glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
    glPrFloatRotation = 0;
}

float RotationManager::angleBetweenPoints(gb::Vec2 p1, gb::Vec2 p2) {
    // atan2 gives -180 to 180; negative angles move up by a full turn, so -90 becomes 270.
    float deg = std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / std::numbers::pi_v<float>;
    return deg < 0 ? deg + 360.0f : deg;
}

float RotationManager::shortest_turn(float from, float to) {
    // Crossing the x axis from 350 to 10 gives a raw -340; adding 360 leaves the 20 degrees the
    // finger really moved.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void RotationManager::turn(float degrees) {
    if (gb::GameObject* wheel = object_to_be_rotated.get()) wheel->set_rotation(wheel->rotation() + degrees);
}

void RotationManager::on_frame() {
    if (!_IsRotate) return;
    gb::GameObject* wheel = object_to_be_rotated.get();
    if (!wheel) return;
    const gb::InputState& in = world().input();
    cur_pos = world().camera().screen_to_world(in.pointer);
    // Returning here also skips the slowing down and the lap count.
    if (cur_pos.y <= kLowestPointerY) return;

    const gb::Vec3 centre = wheel->world_position();
    const gb::Vec2 c{centre.x, centre.y};
    const gb::Vec2 finger{cur_pos.x, cur_pos.y};
    if (in.pointer_went_down && glPlBoolCanRotate) {
        // Taking hold stops the spin and makes this angle the base, so the wheel does not jump
        // towards the finger.
        glPrFltDeltaRotation = 0;
        glPrFltPreviousRotation = angleBetweenPoints(c, finger);
    } else if (in.pointer_held && glPlBoolCanRotate) {
        glPrFltCurrentRotation = angleBetweenPoints(c, finger);
        float delta = shortest_turn(glPrFltPreviousRotation, glPrFltCurrentRotation);
        glPrFltDeltaRotation = std::clamp(delta, -glPlFltDeltaLimit, glPlFltDeltaLimit);
        // The base follows the finger's true angle even when the step was cut, so the excess is
        // dropped: with a limit of 10, a 25 degree flick turns the wheel 10, and the other 15 are
        // not made up later.
        glPrFltPreviousRotation = glPrFltCurrentRotation;
        turn(glPrFltDeltaRotation);
    } else {
        turn(glPrFltDeltaRotation);
        // Takes a share off the step each frame: with a reduce of 1 and a dt of 0.02, a step of 10
        // becomes 9.8. The upper clamp keeps a long frame from reversing the spin.
        const float k = std::clamp(glPlFltDeltaReduce * static_cast<float>(dt()), 0.0f, 1.0f);
        glPrFltDeltaRotation += (0 - glPrFltDeltaRotation) * k;
    }
    count_laps();
}

void RotationManager::count_laps() {
    if (boolCountRotations) {
        // Clockwise steps are ignored, not subtracted, so turning back does not undo progress.
        if (glPrFltDeltaRotation > 0) glPrFloatRotation += glPrFltDeltaRotation;
        while (glPrFloatRotation >= 360 && boolCountRotations) {
            // The remainder counts towards the next lap: 365 leaves 5.
            glPrFloatRotation -= 360;
            if (--glPrIntCurrentLaps <= 0) {
                glPlBoolCanRotate = false;
                boolCountRotations = false;  // counted out; the wait below switches it off for good
                start_sequence(EnableSpinForever(kLockSeconds));
            }
        }
    }
    // A hook for a click every quarter turn; the wheel plays nothing.
    glPrFltQuarterRotation += std::fabs(glPrFltDeltaRotation);
    while (glPrFltQuarterRotation >= 90) glPrFltQuarterRotation -= 90;
}

gb::Task RotationManager::EnableSpinForever(int intWaitSeconds) {
    co_await gb::wait(intWaitSeconds);
    glPlBoolCanRotate = true;
    boolCountRotations = false;
}

void RotationManager::zoom_in() {
    gb::GameObject* wheel = object_to_be_rotated.get();
    if (!wheel) return;
    gb::Vec3 s = wheel->scale();
    if (s.x < kZoomMax) wheel->set_scale({s.x + kZoomStep, s.y + kZoomStep, 1});
}

void RotationManager::zoom_out() {
    gb::GameObject* wheel = object_to_be_rotated.get();
    if (!wheel) return;
    gb::Vec3 s = wheel->scale();
    if (s.x > kZoomMin) wheel->set_scale({s.x - kZoomStep, s.y - kZoomStep, 1});
}
