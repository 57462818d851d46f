#pragma once
// Solid ground for falling pieces, and the contacts of colliding bodies.
//
// A Solid makes its object's "2D" areas static shapes: a dynamic Body with
// `collide` set stops on them instead of falling through (a plate, a table).
// Contacts are met in the overlap pass, right after the bodies move: the body
// is pushed out along the contact normal, loses its speed into the solid
// (keeping `bounce` of it when it hits hard), slides with `friction`, and its
// spin dies down.
//
// Every colliding body also reports touches: when two colliding bodies' 2D
// areas, or a colliding body and a solid, start touching, the scripts of both
// objects hear on_collision_begin(other); on_collision_end when they part.
// World and canvas shapes never touch each other.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace gb {

class World;
class Body;

class Solid : public ComponentOf<Solid> {
public:
    static constexpr const char* kKind = "Solid";
    const char* kind() const override { return kKind; }

protected:
    void on_attached() override;
};

// Owned by the OverlapSystem; runs after the dynamic bodies have moved.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();
    ContactSolver(const ContactSolver&) = delete;
    ContactSolver& operator=(const ContactSolver&) = delete;

    void solid_attached(Solid& s);
    void body_attached(Body& b);
    // Resolves and reports the contacts of this frame.
    void step(World& world);
    // Pairs touching after the last step.
    size_t touching_count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gb
