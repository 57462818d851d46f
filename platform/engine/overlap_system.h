#pragma once
// Overlap begin/end events, and the fall of dynamic bodies.
//
// Once per frame (System::on_overlap) the system steps the dynamic bodies,
// then pairs the areas of active objects: same kind ("2D"/"3D"), same space
// (world or canvas), different objects, at least one of them with an enabled
// Body. Events are per pair of objects and kind, however many areas meet, and
// go to every enabled script of both objects. A pair that stops (an area or
// body removed or disabled, an object hidden or moved away) ends at the next
// pass. When an object is destroyed, the other one hears the end at the next
// pass, with the destroyed object still readable as `other`. Colliding
// bodies meet the Solid shapes right after moving (see solid.h).
#include <memory>

#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class Area;
class Body;
class GameObject;
class Solid;

class OverlapSystem : public System {
public:
    OverlapSystem();
    ~OverlapSystem() override;
    OverlapSystem(const OverlapSystem&) = delete;
    OverlapSystem& operator=(const OverlapSystem&) = delete;

    void on_overlap(World& world) override;
    void on_object_destroyed(GameObject& obj) override;

    // World units per second squared; canvas bodies fall as far on screen as world ones.
    void set_gravity(Vec2 g);
    Vec2 gravity() const;

    // Whether the two objects were overlapping (in that kind) at the last pass.
    bool overlapping(const GameObject& a, const GameObject& b, AreaKind kind) const;
    // Pairs overlapping at the last pass.
    size_t pair_count() const;

    // Called by Area and Body as they join and leave live objects.
    void area_attached(Area& a);
    void area_detached(Area& a);
    void body_attached(Body& b);
    void body_detached(Body& b);
    void solid_attached(Solid& s);

    // Pairs touching at the last pass (colliding bodies with solids and with each other).
    size_t touching_count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gb
