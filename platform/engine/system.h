#pragma once
// Engine services that take part in the frame (pointer routing, tweens,
// animation, overlaps, rendering) implement System and are added to the world.
#include <string>

namespace gb {

class World;
class GameObject;

class System {
public:
    virtual ~System() = default;
    // Pointer and key events become object events (first in the frame).
    virtual void on_input(World&) {}
    // Tweens, animations, particles (after timed sequences).
    virtual void on_animate(World&, double /*dt*/) {}
    // Overlap begin/end events (after animation).
    virtual void on_overlap(World&) {}
    // Drawing (last, after destroys and the scene switch).
    virtual void on_render(World&) {}
    // Called just before an object leaves the world, while it is still intact.
    virtual void on_object_destroyed(GameObject&) {}
    // A scene asked for during this frame could not be loaded (end of the frame).
    virtual void on_scene_load_failed(World&, const std::string& /*scene*/) {}
};

}  // namespace gb
