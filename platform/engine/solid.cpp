/*
 * Finds the contacts of colliding bodies with solids and with each other once per step, pushes
 * dynamic bodies out of solids, and tells scripts when a touch begins or ends. shapes_of() turns
 * an object's 2D areas into Box2D shapes, which serve only for geometry tests; no Box2D world is
 * created. step() gathers the usable solids and bodies, resolves bodies against solids, tests
 * bodies against each other, then lets report() compare the touches met now with those kept from
 * the step before. The collision hooks run in report(), after the moves are done.
 */
#include "platform/engine/solid.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/area.h"
#include "platform/engine/component_list.h"
#include "platform/engine/object.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/script.h"
#include "platform/engine/script_hooks.h"
#include "platform/engine/world.h"

namespace gb {

void Solid::on_attached() {
    if (auto* s = world().system<OverlapSystem>()) s->solid_attached(*this);
}

namespace {

// Slower hits than this (units per second, world; canvas scaled by its
// pixels per unit) come to rest instead of bouncing.
constexpr float kRestSpeed = 0.6f;
// A bounce shorter than this is still one touch, not a part and a new hit.
constexpr double kTouchGrace = 0.15;

struct Shape {
    bool circle = false;
    b2CircleShape c;
    b2PolygonShape p;
};

// The shapes are in the object's own frame and xf places them, so moving an object needs only a
// new xf. ui tells canvas objects from world objects, which never collide with each other.
struct Shapes {
    std::vector<Shape> list;
    b2Transform xf{b2Vec2(0, 0), b2Rot(0)};
    bool ui = false;
};

b2Vec2 v2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}

// The object's enabled 2D areas as Box2D shapes in its own frame (scale
// applied), placed by its position and rotation. Concave or large polygons
// stand in as their bounding box.
bool shapes_of(const GameObject& o, Shapes& out) {
    out.list.clear();
    const Placement at = placement_of(o);
    out.xf.Set(v2(at.position), at.rotation * kDegToRad);
    out.ui = canvas_of(o) != nullptr;
    for (Area* a : o.get_all<Area>()) {
        if (!a->enabled() || a->area_kind != AreaKind::TwoD) continue;
        Shape s;
        const Vec2 k = at.scale;
        const b2Vec2 centre(a->offset.x * k.x, a->offset.y * k.y);
        switch (a->shape) {
            case AreaShape::Circle: {
                // A circle stays round under uneven scale by taking the larger factor: radius 0.5
                // with scale (2, -3) gives 1.5.
                const float r = a->radius * std::max(std::abs(k.x), std::abs(k.y));
                if (r <= 1e-4f) continue;
                s.circle = true;
                s.c.m_p = centre;
                s.c.m_radius = r;
                break;
            }
            case AreaShape::Box:
            case AreaShape::Polygon: {
                float lo_x = -a->size.x * 0.5f, hi_x = a->size.x * 0.5f;
                float lo_y = -a->size.y * 0.5f, hi_y = a->size.y * 0.5f;
                const bool as_box = a->shape == AreaShape::Box;
                if (!as_box) {
                    if (a->points.empty()) continue;
                    // Grows from the first point to the bounding box. Points (0, 0), (2, 0), (0,
                    // 1) at scale 2 give half-sizes 2 and 1 around (2, 1) plus the scaled offset.
                    lo_x = hi_x = a->points[0].x;
                    lo_y = hi_y = a->points[0].y;
                    for (Vec2 p : a->points) {
                        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
                        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
                    }
                }
                // A mirrored object has a negative scale, but Box2D needs positive half-sizes.
                const float hx = std::abs((hi_x - lo_x) * k.x) * 0.5f, hy = std::abs((hi_y - lo_y) * k.y) * 0.5f;
                if (hx <= 1e-4f || hy <= 1e-4f) continue;
                const b2Vec2 mid = as_box ? centre
                                          : b2Vec2((lo_x + hi_x) * 0.5f * k.x + centre.x,
                                                   (lo_y + hi_y) * 0.5f * k.y + centre.y);
                s.p.SetAsBox(hx, hy, mid, 0);
                // Box2D gives polygons a thin skin by default; without it contacts start at the
                // true edge, matching the zero polygon radii passed in contact().
                s.p.m_radius = 0;
                break;
            }
        }
        out.list.push_back(s);
    }
    return !out.list.empty();
}

// The deepest contact of two shapes: the normal pointing from `a` to `b` and
// how far they overlap (> 0). False when they do not touch.
bool contact(const Shape& a, const b2Transform& xa, const Shape& b, const b2Transform& xb, b2Vec2& normal,
             float& depth) {
    b2Manifold m;
    m.pointCount = 0;
    if (a.circle && b.circle)
        b2CollideCircles(&m, &a.c, xa, &b.c, xb);
    else if (!a.circle && b.circle)
        b2CollidePolygonAndCircle(&m, &a.p, xa, &b.c, xb);
    else if (a.circle && !b.circle) {
        // Box2D has only the polygon-first test, so the shapes are swapped and the normal is
        // turned round to point from a to b again.
        b2CollidePolygonAndCircle(&m, &b.p, xb, &a.c, xa);
        if (m.pointCount == 0) return false;
        b2WorldManifold wm;
        wm.Initialize(&m, xb, 0, xa, a.c.m_radius);
        float sep = wm.separations[0];
        if (sep >= 0) return false;
        normal = -wm.normal;
        depth = -sep;
        return true;
    } else
        b2CollidePolygons(&m, &a.p, xa, &b.p, xb);
    if (m.pointCount == 0) return false;
    b2WorldManifold wm;
    wm.Initialize(&m, xa, a.circle ? a.c.m_radius : 0, xb, b.circle ? b.c.m_radius : 0);
    float sep = wm.separations[0];
    // Two polygons can meet at two points, and the most negative separation is the deepest: -0.02
    // and -0.05 give a depth of 0.05.
    for (int i = 1; i < m.pointCount; ++i) sep = std::min(sep, wm.separations[i]);
    if (sep >= 0) return false;
    normal = wm.normal;
    depth = -sep;
    return true;
}

bool touching(const Shapes& a, const Shapes& b) {
    if (a.ui != b.ui) return false;
    for (const Shape& sa : a.list)
        for (const Shape& sb : b.list) {
            const b2Shape* pa = sa.circle ? static_cast<const b2Shape*>(&sa.c) : &sa.p;
            const b2Shape* pb = sb.circle ? static_cast<const b2Shape*>(&sb.c) : &sb.p;
            if (b2TestOverlap(pa, 0, pb, 0, a.xf, b.xf)) return true;
        }
    return false;
}

// A pair of objects in contact. The weak pointers show whether both still exist; ka and kb are
// only compared, never followed.
struct Touch {
    std::weak_ptr<GameObject> a, b;
    const GameObject* ka = nullptr;
    const GameObject* kb = nullptr;
    double seen = 0;  // world time of the last contact
    // The same pair, whichever side was met first.
    bool same(const Touch& o) const { return (ka == o.ka && kb == o.kb) || (ka == o.kb && kb == o.ka); }
};

void tell(GameObject& to, GameObject& other, bool begin) {
    tell_running_scripts(to, begin ? "on_collision_begin" : "on_collision_end", [&](Script& s) {
        if (begin)
            s.on_collision_begin(other);
        else
            s.on_collision_end(other);
    });
}

}  // namespace

// now collects the touches of the current step and before holds those of the last one, including
// pairs kept by the grace time. sa and sb are scratch space that both push_out() and step() refill
// before use.
struct ContactSolver::Impl {
    ComponentList<Solid> solids;
    ComponentList<Body> bodies;
    std::vector<Touch> now, before;
    std::vector<GameObject*> movers;
    std::vector<GameObject*> grounds;
    Shapes sa, sb;
    double time = 0;

    void push_out(GameObject& o, Body& b, World& w) {
        const bool ui = canvas_of(o) != nullptr;
        const float ppu = ui ? w.camera().pixels_per_unit() : 1.0f;
        for (GameObject* g : grounds) {
            // Rebuilt for each ground, because an earlier push may have moved the body.
            if (!shapes_of(o, sa) || !shapes_of(*g, sb) || sa.ui != sb.ui) continue;
            bool hit = false;
            for (const Shape& m : sa.list) {
                for (const Shape& s : sb.list) {
                    b2Vec2 n;
                    float depth = 0;
                    if (!contact(s, sb.xf, m, sa.xf, n, depth)) continue;  // n: from the ground out to the body
                    hit = true;
                    const Vec3 at = o.world_position();
                    o.set_world_position({at.x + n.x * depth, at.y + n.y * depth, at.z});
                    // Keeps the shapes in step with the moved object, so the next pair isn't
                    // corrected for an overlap already removed.
                    sa.xf.p += depth * n;
                    const Vec2 v = b.velocity;
                    const float vn = v.x * n.x + v.y * n.y;
                    // Only motion into the ground is changed. Velocity (3, -4) against normal (0,
                    // 1) has vn -4; in the world, with bounce 0.5 it becomes (3, 2), and with
                    // bounce 0 it becomes (3, 0).
                    if (vn < 0) {
                        const float keep = -vn > kRestSpeed * ppu ? b.bounce : 0.0f;
                        b.velocity = {v.x - (1 + keep) * vn * n.x, v.y - (1 + keep) * vn * n.y};
                    }
                    // Sliding slows; so does spinning.
                    const Vec2 vt{b.velocity.x - (b.velocity.x * n.x + b.velocity.y * n.y) * n.x,
                                  b.velocity.y - (b.velocity.x * n.x + b.velocity.y * n.y) * n.y};
                    // The share of sliding speed lost per touching shape pair: friction 0.4 at dt
                    // 0.02 gives 0.08. The clamp stops it from reversing the motion.
                    const float slow = std::clamp(b.friction * 10.0f * static_cast<float>(w.dt()), 0.0f, 1.0f);
                    b.velocity = {b.velocity.x - vt.x * slow, b.velocity.y - vt.y * slow};
                    b.angular_velocity *= 1.0f - slow;
                }
            }
            if (hit) note(o, *g);
        }
    }

    void note(GameObject& a, GameObject& b) {
        // The body that moved hears first.
        Touch t;
        t.a = a.weak_from_this();
        t.b = b.weak_from_this();
        t.ka = &a;
        t.kb = &b;
        t.seen = time;
        // A pair counts once per step, whichever order it was met in.
        for (const Touch& x : now)
            if (x.same(t)) return;
        now.push_back(t);
    }

    // Both sides still take part in contacts (a disabled solid or body parts at once).
    bool still_able(const Touch& t) const {
        auto a = t.a.lock(), b = t.b.lock();
        auto able = [&](const GameObject& o) {
            if (std::find(movers.begin(), movers.end(), &o) != movers.end()) return true;
            return std::find(grounds.begin(), grounds.end(), &o) != grounds.end();
        };
        return a && b && able(*a) && able(*b);
    }

    static bool usable(const GameObject* o) { return o && o->live() && !o->destroyed() && o->active(); }

    void step(World& w) {
        time = w.time();
        grounds.clear();
        solids.update(w, [&](Solid& s) {
            GameObject* o = s.owner();
            if (s.enabled() && usable(o)) grounds.push_back(o);
        });
        movers.clear();
        bodies.update(w, [&](Body& b) {
            GameObject* o = b.owner();
            if (b.enabled() && b.collide && usable(o)) movers.push_back(o);
        });
        now.clear();
        for (GameObject* o : movers) {
            Body* b = o->get<Body>();
            // Only dynamic bodies are moved out of solids and get touches with them.
            if (b && b->type == BodyType::Dynamic) push_out(*o, *b, w);
        }
        // Body pairs are only noted, not pushed apart, and are tested after all pushes so they use
        // the final positions.
        for (size_t i = 0; i < movers.size(); ++i)
            for (size_t j = i + 1; j < movers.size(); ++j) {
                if (movers[i] == movers[j]) continue;
                if (!shapes_of(*movers[i], sa) || !shapes_of(*movers[j], sb)) continue;
                if (touching(sa, sb)) note(*movers[i], *movers[j]);
            }
        report();
    }

    // A destroyed or hidden side ends the touch at once, without the grace time.
    static bool gone(const Touch& t) {
        auto a = t.a.lock(), b = t.b.lock();
        return !a || !b || a->destroyed() || b->destroyed() || !a->active() || !b->active();
    }

    void report() {
        // Ends first, then begins, each in the order they were met. A pair
        // apart for less than the grace still touches.
        const size_t met = now.size();
        for (const Touch& t : before) {
            bool still = false;
            for (size_t i = 0; i < met; ++i) still = still || now[i].same(t);
            if (still) continue;
            if (time - t.seen < kTouchGrace && !gone(t) && still_able(t)) {
                // Kept with its old seen time, so the grace runs from the last real contact: last
                // seen at 2.00, it survives at 2.10 and ends at 2.20. It lands past met, so the
                // loop for new touches skips it.
                now.push_back(t);
                continue;
            }
            auto a = t.a.lock(), b = t.b.lock();
            if (!a || !b) continue;
            if (!a->destroyed()) tell(*a, *b, false);
            if (!b->destroyed()) tell(*b, *a, false);
        }
        for (size_t i = 0; i < met; ++i) {
            const Touch& t = now[i];
            bool known = false;
            for (const Touch& x : before) known = known || x.same(t);
            if (known) continue;
            auto a = t.a.lock(), b = t.b.lock();
            if (!a || !b || a->destroyed() || b->destroyed()) continue;
            tell(*a, *b, true);
            // Checked again, since the first handler may have destroyed either object.
            if (!b->destroyed() && !a->destroyed()) tell(*b, *a, true);
        }
        // Swapped last, because the begin test above needs the previous step's touches.
        before.swap(now);
    }
};

ContactSolver::ContactSolver() : impl_(std::make_unique<Impl>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::solid_attached(Solid& s) {
    impl_->solids.add(s);
}
void ContactSolver::body_attached(Body& b) {
    impl_->bodies.add(b);
}
void ContactSolver::step(World& world) {
    impl_->step(world);
}
size_t ContactSolver::touching_count() const {
    // Counts pairs after the last step, including those apart but still within the grace time.
    return impl_->before.size();
}

}  // namespace gb
