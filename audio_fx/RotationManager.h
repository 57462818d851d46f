#pragma once
// A wheel spun by the finger. While `_IsRotate` is set and the finger is
// above y -2.09 (below are the buttons), pressing takes hold of the wheel,
// dragging turns it with the finger (at most `glPlFltDeltaLimit` degrees a
// frame) and letting go leaves it spinning down at `glPlFltDeltaReduce`.
// Each full counter-clockwise lap uses one of `glPlIntLapsBeforeStopping`;
// after the last one the finger cannot turn it for 22 s (it still slows
// down by itself), and after that it spins freely and laps no longer count.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class RotationManager : public gb::Script {
public:
    static constexpr float kLowestPointerY = -2.09f;
    static constexpr int kLockSeconds = 22;

    static inline gb::Ref<RotationManager> Instance;

    gb::Ref<gb::GameObject> object_to_be_rotated;
    float glPlFltDeltaLimit = 10;
    float glPlFltDeltaReduce = 1;
    int glPlIntLapsBeforeStopping = 3;
    bool glPlBoolCanRotate = true;
    gb::SoundName glPlSpinSound;  // kept for the scene data; the spin is silent
    bool _IsRotate = false;

    // --- state
    float glPrFltDeltaRotation = 0;
    float glPrFltPreviousRotation = 0;
    float glPrFltCurrentRotation = 0;
    int glPrIntCurrentLaps = 0;
    float glPrFloatRotation = 0;
    float glPrFltQuarterRotation = 0;
    bool boolCountRotations = true;
    gb::Vec3 cur_pos{};

    static void describe(gb::Describe<RotationManager>& d) {
        d.field("object_to_be_rotated", &RotationManager::object_to_be_rotated)
            .field("glPlFltDeltaLimit", &RotationManager::glPlFltDeltaLimit)
            .field("glPlFltDeltaReduce", &RotationManager::glPlFltDeltaReduce)
            .field("glPlIntLapsBeforeStopping", &RotationManager::glPlIntLapsBeforeStopping)
            .field("glPlBoolCanRotate", &RotationManager::glPlBoolCanRotate)
            .field("glPlSpinSound", &RotationManager::glPlSpinSound)
            .field("_IsRotate", &RotationManager::_IsRotate)
            .method("zoom_in", &RotationManager::zoom_in)
            .method("zoom_out", &RotationManager::zoom_out)
            .method("EnableSpinForever", &RotationManager::EnableSpinForever);
    }

    void on_start() override;
    void on_frame() override;

    // One step of 0.1 bigger, up to a scale of 2; one step smaller, down to 0.5.
    void zoom_in();
    void zoom_out();
    // After `intWaitSeconds` the finger may turn the wheel again, with laps no longer counted.
    gb::Task EnableSpinForever(int intWaitSeconds);
    // The angle of p2 - p1 from the x axis, 0 to 360 degrees.
    static float angleBetweenPoints(gb::Vec2 p1, gb::Vec2 p2);
    // The signed turn from `from` to `to` the short way round, -180..180 degrees.
    static float shortest_turn(float from, float to);

private:
    void turn(float degrees);
    void count_laps();
};
