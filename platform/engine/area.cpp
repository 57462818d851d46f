/*
 * Tests whether a point lies inside an area, in the space its object stands in. The placement walk
 * folds an object and its parents into one position, rotation and scale, and the tests take that
 * with a point of the same space. They turn the point back by the rotation and apply the scale to
 * the shape, not to the point, so a scale of 0 causes no division. Areas and bodies also report
 * joining and leaving to the world's OverlapSystem when it has one.
 */
#include "platform/engine/area.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Even-odd rule, so outlines that wind either way (or cross) behave alike.
bool polygon_contains(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale, Vec2 q) {
    bool inside = false;
    size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = mul(points[i] + offset, scale), b = mul(points[j] + offset, scale);
        // A level edge fails the first test, so the division by b.y - a.y never meets 0.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

Area Area::box(Vec2 size, Vec2 offset) {
    Area a;
    a.shape = AreaShape::Box;
    a.size = size;
    a.offset = offset;
    return a;
}

Area Area::circle(float radius, Vec2 offset) {
    Area a;
    a.shape = AreaShape::Circle;
    a.radius = radius;
    a.offset = offset;
    return a;
}

Area Area::polygon(std::vector<Vec2> points, Vec2 offset) {
    Area a;
    a.shape = AreaShape::Polygon;
    a.points = std::move(points);
    a.offset = offset;
    return a;
}

Vec2 Area::local_center() const {
    if (shape != AreaShape::Polygon || points.empty()) return offset;
    Vec2 sum{};
    for (Vec2 p : points) sum = sum + p;
    // The offset is added once, after the mean: (0,0), (2,0), (2,2), (0,2) with offset (1,0) give
    // (2,1).
    return sum * (1.0f / static_cast<float>(points.size())) + offset;
}

void Area::on_attached() {
    if (auto* s = world().system<OverlapSystem>()) s->area_attached(*this);
}

void Area::on_detached() {
    if (auto* s = world().system<OverlapSystem>()) s->area_detached(*this);
}

void Body::on_attached() {
    if (auto* s = world().system<OverlapSystem>()) s->body_attached(*this);
}

void Body::on_detached() {
    if (auto* s = world().system<OverlapSystem>()) s->body_detached(*this);
}

Vec2 Placement::to_space(Vec2 local) const {
    return rotate(mul(local, scale), rotation) + position;
}

Vec2 Placement::to_local(Vec2 in_space) const {
    Vec2 q = rotate(in_space - position, -rotation);
    // An axis scaled to 0 cannot be undone, so it yields 0 instead of an infinity or NaN.
    return {scale.x != 0 ? q.x / scale.x : 0, scale.y != 0 ? q.y / scale.y : 0};
}

// One walk up the tree, composing as GameObject::to_world does.
Placement placement_of(const GameObject& obj) {
    Placement at{obj.position().xy(), obj.rotation(), obj.scale().xy()};
    for (const GameObject* up = obj.parent(); up; up = up->parent()) {
        Vec2 s = up->scale().xy();
        // Parent scale, then rotation, then position: (1,0) under a parent at (5,0), scaled by 2
        // and turned 90 degrees, becomes (2,0), (0,2), then (5,2).
        at.position = rotate(mul(at.position, s), up->rotation()) + up->position().xy();
        at.rotation += up->rotation();
        at.scale = mul(at.scale, s);
    }
    return at;
}

const Canvas* canvas_of(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->get<Canvas>()) return c;
    return nullptr;
}

bool box_contains(Vec2 size, Vec2 offset, const Placement& at, Vec2 point) {
    // A box shrunk to nothing (scale 0: a hidden badge) takes no press, not even at its centre.
    const float hx = std::abs(size.x * at.scale.x) * 0.5f, hy = std::abs(size.y * at.scale.y) * 0.5f;
    if (hx <= 0 || hy <= 0) return false;
    // The point is already in the unrotated frame here, so the offset is scaled but not rotated.
    Vec2 q = rotate(point - at.position, -at.rotation) - mul(offset, at.scale);
    return std::abs(q.x) <= hx && std::abs(q.y) <= hy;
}

bool area_contains(const Area& area, const Placement& at, Vec2 point) {
    switch (area.shape) {
        case AreaShape::Box:
            return box_contains(area.size, area.offset, at, point);
        case AreaShape::Circle: {
            Vec2 q = rotate(point - at.position, -at.rotation) - mul(area.offset, at.scale);
            // The absolute values keep mirrored objects hittable: radius 0.5 at scale (-3, 2)
            // gives 1.5.
            float r = area.radius * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
            return r > 0 && q.x * q.x + q.y * q.y <= r * r;
        }
        case AreaShape::Polygon:
            if (area.points.size() < 3) return false;
            return polygon_contains(area.points, area.offset, at.scale,
                                    rotate(point - at.position, -at.rotation));
    }
    return false;
}

}  // namespace gb
