#pragma once
// Touch and overlap areas, and the overlap bodies that make them report.
//
// An Area is a shape placed by its object's world position, rotation and
// scale. World objects measure in world units; objects under a Canvas in
// canvas units (reference pixels, origin at the screen centre, y up). The
// pointer router hits areas in both spaces; the overlap system pairs areas of
// the same kind and space, and only when one of the two objects has a Body.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace gb {

class GameObject;
class Canvas;

enum class AreaShape { Box, Circle, Polygon };

class Area : public ComponentOf<Area> {
public:
    static constexpr const char* kKind = "Area";
    const char* kind() const override { return kKind; }

    AreaShape shape = AreaShape::Box;
    Vec2 size{1, 1};           // box: full width and height
    float radius = 0.5f;       // circle
    std::vector<Vec2> points;  // polygon, in order around the outline (convex or not)
    Vec2 offset{0, 0};         // centre relative to the object, before its scale and rotation
    AreaKind area_kind = AreaKind::TwoD;

    static Area box(Vec2 size, Vec2 offset = {});
    static Area circle(float radius, Vec2 offset = {});
    static Area polygon(std::vector<Vec2> points, Vec2 offset = {});

    // The shape's own centre (polygon: mean of its points) relative to the object.
    Vec2 local_center() const;

protected:
    void on_attached() override;
    void on_detached() override;
};

enum class BodyType { Kinematic, Dynamic };

// Makes its object's areas report overlaps. A kinematic body goes where the
// object's scripts put it; a dynamic one is moved by the simulation (gravity,
// velocity) and its object follows.
class Body : public ComponentOf<Body> {
public:
    static constexpr const char* kKind = "Body";
    const char* kind() const override { return kKind; }

    BodyType type = BodyType::Kinematic;
    float gravity_scale = 1.0f;
    // Dynamic bodies: units (world or canvas) per second, and degrees per second
    // counter-clockwise. Scripts may set them; the simulation writes them back.
    Vec2 velocity{0, 0};
    float angular_velocity = 0.0f;
    // Stops on Solid shapes and reports touches (see solid.h).
    bool collide = false;
    float bounce = 0.2f;    // share of a hard hit's speed kept on the way back
    float friction = 0.6f;  // how fast sliding and spinning die down while touching

protected:
    void on_attached() override;
    void on_detached() override;
};

// Where an object stands in its space, with the scales of its parents
// multiplied in (shear ignored, as GameObject::world_scale does).
struct Placement {
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};

    // A point of the object's own frame (before scale) in its space, and back.
    Vec2 to_space(Vec2 local) const;
    Vec2 to_local(Vec2 in_space) const;
};
Placement placement_of(const GameObject& obj);

// The nearest Canvas on the object or above it; nullptr for world objects.
const Canvas* canvas_of(const GameObject& obj);

// Point tests in the object's space. A circle keeps its shape under uneven
// scale and grows by the larger of the two.
bool area_contains(const Area& area, const Placement& at, Vec2 point);
bool box_contains(Vec2 size, Vec2 offset, const Placement& at, Vec2 point);

}  // namespace gb
