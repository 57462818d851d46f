/*
 * Keeps a sorted list of overlapping object pairs and turns its changes into begin and end calls
 * on scripts. A pass moves the dynamic bodies, lets the contact solver act, refreshes a proxy for
 * each registered area, finds the pairs that meet, compares them with the last pass's list and
 * only then runs handlers. The work narrows in stages: Box2D's broad phase yields candidates, an
 * exact test confirms them, and area hits are folded into one pair per two objects and kind.
 * Proxies, candidates and current pairs persist between passes, so areas at rest cost little.
 * Handlers may destroy objects during delivery, which edits the current pairs at once and queues
 * the end for the next pass.
 */
#include "platform/engine/overlap_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/area.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/script_hooks.h"
#include "platform/engine/solid.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

// One broad phase per kind and space: world areas never meet canvas areas.
constexpr int kLayers = 4;
// The result indexes `phases`, so it must stay below kLayers: a ThreeD area under a canvas gives 2
// + 1 = 3, the highest.
int layer_of(AreaKind kind, bool ui) {
    return (kind == AreaKind::ThreeD ? 2 : 0) + (ui ? 1 : 0);
}

// Shapes thinner than this (in simulation units) overlap nothing; an object
// scaled to zero for a pop-in has no area until it grows.
constexpr float kMinExtent = 1e-4f;

// Squared distance per pass beyond which a move is a jump (a script placing the object).
constexpr float kMaxPredicted = 0.5f * 0.5f;

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. For (0,0),
// (1,0), (1,1) it is 1.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counter-clockwise outline. On an empty vector `j` wraps around, but
// the loop body never runs.
float signed_area(const std::vector<b2Vec2>& v) {
    float a = 0;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) a += v[j].x * v[i].y - v[i].x * v[j].y;
    return a * 0.5f;
}

// Fills `out` from a convex, counter-clockwise outline of 3..8 points. Built by
// hand rather than with b2PolygonShape::Set, which asserts on thin input.
bool make_convex(b2PolygonShape& out, const b2Vec2* v, int n) {
    // Splits the outline into a fan of triangles from v[0] and averages their centroids weighted
    // by area. A false return can leave `out` half filled, so callers must discard it.
    b2Vec2 centroid(0, 0);
    float area = 0;
    for (int i = 0; i < n; ++i) {
        b2Vec2 a = v[i], b = v[(i + 1) % n];
        b2Vec2 edge = b - a;
        if (edge.Length() < kMinExtent) return false;
        out.m_vertices[i] = a;
        // Turning the edge clockwise makes the normal point outward, given counter-clockwise
        // order: a bottom edge (1, 0) gets (0, -1).
        out.m_normals[i] = b2Vec2(edge.y, -edge.x);
        out.m_normals[i].Normalize();
        float tri = 0.5f * b2Cross(a - v[0], b - v[0]);
        area += tri;
        centroid += (tri / 3.0f) * (v[0] + a + b);
    }
    if (area < kMinExtent * kMinExtent) return false;
    out.m_count = n;
    out.m_centroid = (1.0f / area) * centroid;
    out.m_radius = 0;  // no skin: areas that only touch do not overlap noticeably early
    return true;
}

// Drops repeated and collinear points, then orders the outline counter-clockwise.
void clean_outline(std::vector<b2Vec2>& v) {
    // Erasing a point gives its neighbours a new corner, so the scan restarts after each removal
    // until a full round finds nothing. Callers must check the size, as fewer than three points
    // may remain.
    bool changed = true;
    while (changed && v.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            size_t prev = (i + v.size() - 1) % v.size(), next = (i + 1) % v.size();
            // The cross product equals `span` times the point's distance from the line through its
            // neighbours. With a span of 10 the limit is 0.001, which is a distance of 0.0001.
            float span = (v[next] - v[prev]).Length();
            if ((v[i] - v[prev]).Length() < kMinExtent ||
                std::abs(cross(v[prev], v[i], v[next])) <= kMinExtent * std::max(span, 1.0f)) {
                v.erase(v.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (v.size() >= 3 && signed_area(v) < 0) std::reverse(v.begin(), v.end());
}

// Expects counter-clockwise order. A straight corner fails as well as a right turn, which is why
// clean_outline runs first.
bool is_convex(const std::vector<b2Vec2>& v) {
    for (size_t i = 0; i < v.size(); ++i)
        if (cross(v[i], v[(i + 1) % v.size()], v[(i + 2) % v.size()]) <= 0) return false;
    return true;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex lying on the
// cut of a would-be ear blocks it.
bool inside_triangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline. An outline that crosses itself
// has no ear left at some point; the rest is then split as a fan.
void triangulate(std::vector<b2Vec2> v, std::vector<b2PolygonShape>& out) {
    // The fan fallback can produce clockwise triangles, so two corners are swapped to give
    // make_convex the order it needs. Slivers it rejects are dropped.
    auto emit = [&](b2Vec2 a, b2Vec2 b, b2Vec2 c) {
        b2Vec2 tri[3] = {a, b, c};
        if (cross(a, b, c) < 0) std::swap(tri[1], tri[2]);
        b2PolygonShape s;
        if (make_convex(s, tri, 3)) out.push_back(s);
    };
    // Each round either removes one point or returns, so the loop ends. A simple outline of five
    // points takes two clips, and the last three points make the third triangle.
    while (v.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            size_t prev = (i + v.size() - 1) % v.size(), next = (i + 1) % v.size();
            // A corner that turns right or runs straight cannot be an ear.
            if (cross(v[prev], v[i], v[next]) <= 0) continue;
            bool blocked = false;
            for (size_t k = 0; k < v.size() && !blocked; ++k)
                if (k != prev && k != i && k != next) blocked = inside_triangle(v[k], v[prev], v[i], v[next]);
            if (blocked) continue;
            emit(v[prev], v[i], v[next]);
            v.erase(v.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            for (size_t i = 1; i + 1 < v.size(); ++i) emit(v[0], v[i], v[i + 1]);
            return;
        }
    }
    if (v.size() == 3) emit(v[0], v[1], v[2]);
}

b2Vec2 to_b2(Vec2 v, float k) {
    return b2Vec2(v.x * k, v.y * k);
}

// Whether an object sits under a canvas, looked up again only when the chain
// of its parents changes.
struct CanvasCache {
    size_t chain = 0;
    bool ui = false;
    bool under_canvas(const GameObject& obj) {
        size_t sig = 0;
        // The signature covers the object itself and its parents. Multiplying before mixing in the
        // next address makes the order of the chain count, not just its members.
        for (const GameObject* up = &obj; up; up = up->parent())
            sig = sig * 1000003u ^ reinterpret_cast<uintptr_t>(up);
        if (sig != chain) {
            chain = sig;
            ui = canvas_of(obj) != nullptr;
        }
        return ui;
    }
};

// Tells one side only: `to` hears about `other`. A pair therefore takes two calls with the
// arguments exchanged.
void tell_scripts(GameObject& to, GameObject& other, AreaKind kind, bool begin) {
    tell_running_scripts(to, begin ? "on_overlap_begin" : "on_overlap_end", [&](Script& s) {
        if (begin)
            s.on_overlap_begin(other, kind);
        else
            s.on_overlap_end(other, kind);
    });
}

}  // namespace

struct OverlapSystem::Impl {
    // Proxies are known by their index in `proxies`, since the vector can move its elements as it
    // grows. The index is also what the broad phase stores as user data.
    struct Proxy {
        Area* area = nullptr;  // nullptr: a free slot
        // Once this has expired, `area` may serve as a map key but must not be dereferenced.
        std::weak_ptr<Component> alive;
        uint32_t serial = 0;  // registration order, for a stable event order
        Body* body = nullptr;
        bool has_body = false;  // an enabled body, this pass
        bool eligible = false;  // takes part in this pass
        GameObject* owner = nullptr;
        // Meaningful only together with `layer`, as ids belong to one broad phase. Both are set on
        // entry and cleared in leave_tree.
        int tree_id = b2_nullNode;
        int layer = -1;

        CanvasCache canvas;
        bool ui = false;

        // The inputs the shapes below were built from.
        bool built = false;
        AreaShape shape = AreaShape::Box;
        Vec2 size, offset, scale;
        float radius = 0;
        std::vector<Vec2> points;

        // Shapes in the object's frame, scaled, in simulation units.
        bool empty = true;
        bool is_circle = false;
        bool is_box = false;
        b2CircleShape circle;
        std::vector<b2PolygonShape> polys;
        b2Transform xf{b2Vec2(0, 0), b2Rot(0)};
        b2AABB aabb{};
        Placement placed;             // where xf and aabb were computed
        bool square_to_axes = false;  // a box turned by a multiple of 90 degrees fills its AABB
        bool moved = true;            // shapes or placement differ from the last pass
    };

    // Two areas whose fat boxes meet, by slot (lower first); kept while they do.
    struct Candidate {
        // Lower slot in the high 32 bits, so slots 7 and 3 give 3 << 32 | 7 whichever comes first.
        uint64_t key;
        int8_t touching = -1;  // the last narrow-phase answer; -1: none to reuse
    };

    struct BodySlot {
        Body* body = nullptr;
        std::weak_ptr<Component> alive;
        CanvasCache canvas;
    };

    // One pair stands for two objects and a kind, however many of their areas meet. The raw
    // pointers serve as identity, while the weak references decide whether an event can still be
    // sent.
    struct Pair {
        GameObject* lo = nullptr;  // lo < hi by address: the lookup key with kind
        GameObject* hi = nullptr;
        AreaKind kind = AreaKind::TwoD;
        uint64_t order = 0;      // from the serials of the areas that met
        bool lo_first = true;    // which object hears first
        bool announced = false;  // its begin went out
        // Set once a pair is current; guards the end event against objects that
        // left memory without passing through a destroy.
        std::weak_ptr<GameObject> lo_ref, hi_ref;
    };

    struct Event {
        std::shared_ptr<GameObject> first, second;  // kept readable through the handlers
        AreaKind kind;
        bool begin;
        uint64_t order;
    };

    // The destroyed object is held strongly so that the handler can still read it. The survivor is
    // held weakly, as its end is pointless once it has gone too.
    struct PendingEnd {
        std::weak_ptr<GameObject> survivor;
        std::shared_ptr<GameObject> gone;
        AreaKind kind;
    };

    // std::less gives a total order over unrelated pointers, which a plain `<` does not promise.
    // Addresses vary between runs, so event order comes from `order` instead.
    static bool key_less(const Pair& a, const Pair& b) {
        if (a.lo != b.lo) return std::less<>()(a.lo, b.lo);
        if (a.hi != b.hi) return std::less<>()(a.hi, b.hi);
        return a.kind < b.kind;
    }
    static bool same_key(const Pair& a, const Pair& b) {
        return a.lo == b.lo && a.hi == b.hi && a.kind == b.kind;
    }

    // Accepts the objects in either order. Relies on `current` being sorted by key_less. The
    // returned pointer goes stale as soon as `current` changes, which a handler can cause by
    // destroying an object.
    Pair* find_current(const GameObject* a, const GameObject* b, AreaKind kind) {
        Pair key;
        key.lo = const_cast<GameObject*>(std::min(a, b, std::less<>()));
        key.hi = const_cast<GameObject*>(std::max(a, b, std::less<>()));
        key.kind = kind;
        auto it = std::lower_bound(current.begin(), current.end(), key, key_less);
        return it != current.end() && same_key(*it, key) ? &*it : nullptr;
    }

    // Picks up components already in the world at the first pass. Those that were also announced
    // by an attach call are ignored by the duplicate checks in add_area and add_body.
    void scan(World& w) {
        w.visit_all([&](GameObject& o) {
            for (auto& c : o.components()) {
                if (c->destroyed()) continue;
                if (auto* a = dynamic_cast<Area*>(c.get())) add_area(*a);
                if (auto* b = dynamic_cast<Body*>(c.get())) add_body(*b);
            }
        });
    }

    void add_area(Area& a) {
        if (slot_of.count(&a)) return;
        int slot;
        if (!free_slots.empty()) {
            slot = free_slots.back();
            free_slots.pop_back();
        } else {
            slot = static_cast<int>(proxies.size());
            proxies.emplace_back();
        }
        Proxy& p = proxies[static_cast<size_t>(slot)];
        p.area = &a;
        p.alive = a.weak_from_this();
        p.serial = next_serial++;
        p.owner = a.owner();
        p.body = p.owner ? p.owner->get<Body>() : nullptr;
        // A reused slot still holds the shapes of its former area, so they must be marked as not
        // built.
        p.built = false;
        p.canvas = {};
        slot_of[&a] = slot;
    }

    // Leaves `slot_of` alone: both callers erase the entry themselves. Candidates that name this
    // slot fall out at the next find_pairs, or are tested afresh if a new area has taken the slot
    // by then, because entering counts as moved.
    void release_slot(int slot) {
        Proxy& p = proxies[static_cast<size_t>(slot)];
        leave_tree(p);
        p.area = nullptr;
        p.alive.reset();
        p.owner = nullptr;
        p.body = nullptr;
        p.eligible = false;
        free_slots.push_back(slot);
    }

    void remove_area(const Area& a) {
        auto it = slot_of.find(&a);
        if (it == slot_of.end()) return;
        release_slot(it->second);
        slot_of.erase(it);
    }

    void add_body(Body& b) {
        for (auto& s : bodies)
            if (s.body == &b) return;
        BodySlot& s = bodies.emplace_back();
        s.body = &b;
        s.alive = b.weak_from_this();
        // Proxies cache their owner's body, so the next pass must look those pointers up again
        // before update_proxy reads them.
        bodies_dirty = true;
    }

    void remove_body(const Body& b) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i].body != &b) continue;
            // Fills the gap with the last entry, so the order of `bodies` is not kept.
            bodies[i] = bodies.back();
            bodies.pop_back();
            break;
        }
        bodies_dirty = true;
    }

    // Harmless for a proxy in no tree. The layer has to be read before it is cleared, because it
    // selects the broad phase that owns the id.
    void leave_tree(Proxy& p) {
        if (p.tree_id != b2_nullNode) phases[p.layer].DestroyProxy(p.tree_id);
        p.tree_id = b2_nullNode;
        p.layer = -1;
    }

    // ------------------------------------------------------------ bodies

    // Semi-implicit Euler, as Box2D integrates a body that touches nothing. The
    // object's own position is the state, so a script that moves it simply has.
    void step_bodies(World& w) {
        float dt = static_cast<float>(w.dt());
        float ppu = w.camera().pixels_per_unit();
        for (auto& s : bodies) {
            // Expiry is checked before the raw pointer is used, which covers a body that went away
            // without a detach call.
            Body* b = s.alive.expired() ? nullptr : s.body;
            GameObject* o = b ? b->owner() : nullptr;
            if (!o || !b->enabled() || b->type != BodyType::Dynamic || !o->live() || o->destroyed() ||
                !o->active())
                continue;
            float k = s.canvas.under_canvas(*o) ? ppu : 1.0f;  // canvas pieces fall as far on screen
            // Velocity changes before position uses it. From rest with gravity -9.81, scale 1 and
            // dt 0.1, velocity becomes -0.981 and the object drops 0.0981 in this same step.
            b->velocity = b->velocity + gravity * (b->gravity_scale * k * dt);
            Vec3 at = o->world_position();
            o->set_world_position({at.x + b->velocity.x * dt, at.y + b->velocity.y * dt, at.z});
            if (b->angular_velocity != 0)
                o->set_world_rotation(o->world_rotation() + b->angular_velocity * dt);
        }
    }

    // ------------------------------------------------------------ areas

    void build_shapes(Proxy& p, const Area& a, Vec2 scale) {
        // Set even if the area turns out empty, so a zero-sized area is not rebuilt each pass
        // while its inputs stay the same.
        p.built = true;
        p.shape = a.shape;
        p.size = a.size;
        p.offset = a.offset;
        p.radius = a.radius;
        p.points = a.points;
        p.scale = scale;
        p.polys.clear();
        // Stays true on the early returns below, which is how a shape that is too thin reports
        // that it has no area.
        p.empty = true;
        p.is_circle = false;
        p.is_box = a.shape == AreaShape::Box;
        b2Vec2 center(a.offset.x * scale.x, a.offset.y * scale.y);
        switch (a.shape) {
            case AreaShape::Box: {
                // Half extents, made positive because a mirrored object has a negative scale. A
                // width of 2 at scale -3 gives 3.
                float hx = std::abs(a.size.x * scale.x) * 0.5f, hy = std::abs(a.size.y * scale.y) * 0.5f;
                if (hx < kMinExtent || hy < kMinExtent) return;
                b2PolygonShape s;
                s.SetAsBox(hx, hy, center, 0);
                // SetAsBox gives polygons a thin skin; clearing it matches make_convex, so boxes
                // and outlines touch at the same distance.
                s.m_radius = 0;
                p.polys.push_back(s);
                break;
            }
            case AreaShape::Circle: {
                // A circle stays a circle under uneven scale and takes the larger axis: radius 1
                // at scale (2, 3) becomes 3.
                float r = a.radius * std::max(std::abs(scale.x), std::abs(scale.y));
                if (r < kMinExtent) return;
                p.is_circle = true;
                p.circle.m_p = center;
                p.circle.m_radius = r;
                p.empty = false;
                return;
            }
            case AreaShape::Polygon: {
                std::vector<b2Vec2> v;
                v.reserve(a.points.size());
                for (Vec2 pt : a.points)
                    v.emplace_back((pt.x + a.offset.x) * scale.x, (pt.y + a.offset.y) * scale.y);
                // Mirroring on one axis reverses the winding, so the outline is cleaned and
                // ordered after scaling, not before.
                clean_outline(v);
                if (v.size() < 3) return;
                b2PolygonShape s;
                // A convex outline that fits one Box2D polygon stays whole. The others, including
                // one make_convex rejects, become triangles, and if none survive the area is
                // empty.
                if (v.size() <= b2_maxPolygonVertices && is_convex(v) &&
                    make_convex(s, v.data(), static_cast<int>(v.size())))
                    p.polys.push_back(s);
                else
                    triangulate(std::move(v), p.polys);
                break;
            }
        }
        p.empty = p.polys.empty();
    }

    bool shapes_stale(const Proxy& p, const Area& a, Vec2 scale) const {
        // Compares only the dimension the current shape uses, so changing `radius` on a box
        // rebuilds nothing and point lists are compared for polygons alone.
        return !p.built || p.shape != a.shape || p.scale != scale || p.offset != a.offset ||
               (a.shape == AreaShape::Box && p.size != a.size) ||
               (a.shape == AreaShape::Circle && p.radius != a.radius) ||
               (a.shape == AreaShape::Polygon && p.points != a.points);
    }

    void update_proxy(int slot, float ppu) {
        Proxy& p = proxies[static_cast<size_t>(slot)];
        // Cleared first, so each early exit below leaves the proxy out of this pass, and pairs
        // that rest on it end in diff.
        p.eligible = false;
        Area* a = p.area;
        GameObject* o = a->owner();
        p.owner = o;
        p.has_body = p.body && p.body->enabled() && !p.body->destroyed();
        bool ok = o && a->enabled() && !a->destroyed() && o->live() && !o->destroyed();
        if (!ok || !o->active()) return leave_tree(p);
        p.ui = p.canvas.under_canvas(*o);
        // Brings canvas units to simulation units: at 100 pixels per unit, a canvas position of
        // 250 becomes 2.5. The same factor goes into `scale`, so a change of pixels per unit also
        // triggers a rebuild.
        float k = p.ui ? 1.0f / ppu : 1.0f;
        Placement at = placement_of(*o);
        Vec2 scale = at.scale * k;
        bool rebuilt = shapes_stale(p, *a, scale);
        if (rebuilt) build_shapes(p, *a, scale);
        if (p.empty) return leave_tree(p);
        int layer = layer_of(a->area_kind, p.ui);
        // An area that changed kind or went under a canvas must leave its old broad phase before
        // it can enter the new one below.
        if (p.tree_id != b2_nullNode && p.layer != layer) leave_tree(p);
        bool entering = p.tree_id == b2_nullNode;
        p.eligible = true;
        // Scale needs no check here because a change of it already sets `rebuilt`. Entering counts
        // as a move, so no earlier overlap answer is reused for a proxy that was out of the tree.
        p.moved = rebuilt || entering || at.position != p.placed.position || at.rotation != p.placed.rotation;
        if (!p.moved) return;  // most areas, most frames

        p.placed = at;
        // Saved before the transform is overwritten, as the step for MoveProxy is the difference
        // between the two.
        b2Vec2 old_p = p.xf.p;
        p.xf.Set(to_b2(at.position, k), at.rotation * kDegToRad);
        p.square_to_axes = p.is_box && std::fmod(at.rotation, 90.0f) == 0;
        b2AABB box;
        if (p.is_circle) {
            p.circle.ComputeAABB(&p.aabb, p.xf, 0);
        } else {
            p.polys[0].ComputeAABB(&p.aabb, p.xf, 0);
            // The box must enclose each piece of a split outline, or the broad phase would miss
            // meetings with the later pieces.
            for (size_t i = 1; i < p.polys.size(); ++i) {
                p.polys[i].ComputeAABB(&box, p.xf, 0);
                p.aabb.Combine(box);
            }
        }
        if (entering) {
            p.tree_id =
                phases[layer].CreateProxy(p.aabb, reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
            p.layer = layer;
        } else {
            // The broad phase stretches fat boxes along the motion; a jump is no motion to predict.
            b2Vec2 step = p.xf.p - old_p;
            // A step of 0.4 gives 0.16, below 0.25, and is used as the prediction; a step of 0.6
            // gives 0.36 and is passed as zero.
            phases[layer].MoveProxy(p.tree_id, p.aabb,
                                    step.LengthSquared() < kMaxPredicted ? step : b2Vec2_zero);
        }
    }

    // Exact answers for the common cases; Box2D's distance test for the rest.
    static bool shapes_overlap(const Proxy& a, const Proxy& b) {
        // Valid only because find_pairs tests the tight boxes first. A caller that skipped that
        // test would get true for boxes far apart.
        if (a.square_to_axes && b.square_to_axes) return true;  // their boxes already met
        if (a.is_circle && b.is_circle) {
            // Compares squares to avoid a root, and touching counts: radii 1 and 2 with centres 3
            // apart give 9 <= 9.
            b2Vec2 d = b2Mul(a.xf, a.circle.m_p) - b2Mul(b.xf, b.circle.m_p);
            float r = a.circle.m_radius + b.circle.m_radius;
            return b2Dot(d, d) <= r * r;
        }
        if ((a.is_circle && b.square_to_axes) || (b.is_circle && a.square_to_axes)) {
            const Proxy& c = a.is_circle ? a : b;
            const b2AABB& box = a.is_circle ? b.aabb : a.aabb;
            b2Vec2 centre = b2Mul(c.xf, c.circle.m_p);
            // The clamp finds the box point nearest the centre. A centre at x = 3 beside a box
            // ending at x = 2 gives a distance of 1, so radius 1 just touches. A centre inside the
            // box gives zero and overlaps.
            b2Vec2 d = centre - b2Clamp(centre, box.lowerBound, box.upperBound);
            return b2Dot(d, d) <= c.circle.m_radius * c.circle.m_radius;
        }
        // An outline may consist of several convex pieces, so one hit between any piece of `a` and
        // any piece of `b` is enough.
        auto against = [&](const b2Shape& sa) {
            if (b.is_circle) return b2TestOverlap(&sa, 0, &b.circle, 0, a.xf, b.xf);
            for (auto& pb : b.polys)
                if (b2TestOverlap(&sa, 0, &pb, 0, a.xf, b.xf)) return true;
            return false;
        };
        if (a.is_circle) return against(a.circle);
        for (auto& pa : a.polys)
            if (against(pa)) return true;
        return false;
    }

    static uint64_t candidate_key(int a, int b) {
        auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
        return uint64_t{lo} << 32 | hi;
    }

    // Told by the broad phase about each new meeting of fat boxes that involves
    // an area that entered or moved beyond its fat box this pass.
    struct PairSink {
        Impl* impl;
        void AddPair(void* a, void* b) {
            int sa = static_cast<int>(reinterpret_cast<intptr_t>(a));
            int sb = static_cast<int>(reinterpret_cast<intptr_t>(b));
            // Areas of the same object never pair, so they are dropped before they take up room in
            // the candidate list.
            if (impl->proxies[static_cast<size_t>(sa)].owner == impl->proxies[static_cast<size_t>(sb)].owner)
                return;
            impl->added.push_back(candidate_key(sa, sb));
        }
    };

    void record(const Proxy& a, const Proxy& b) {
        Pair pr;
        bool a_lo = std::less<>()(a.owner, b.owner);
        pr.lo = a_lo ? a.owner : b.owner;
        pr.hi = a_lo ? b.owner : a.owner;
        pr.kind = a.area->area_kind;
        uint64_t first = std::min(a.serial, b.serial), second = std::max(a.serial, b.serial);
        // Serials 2 and 5 give 2 << 32 | 5, so events sort by the earlier area first and then by
        // the later one, independent of addresses.
        pr.order = first << 32 | second;
        // The object whose area registered first hears first. If `a` has the lower address but
        // serial 5 against 2, this is false and `hi` goes first.
        pr.lo_first = (a.serial < b.serial) == a_lo;
        found.push_back(pr);
    }

    // Adds the broad phase's new candidates to the sorted list, once each.
    void collect_candidates() {
        added.clear();
        for (auto& phase : phases) {
            PairSink sink{this};
            phase.UpdatePairs(&sink);
        }
        if (added.empty()) return;
        std::sort(added.begin(), added.end());
        // More than one report of the same meeting may arrive, and the merge below expects each
        // key once.
        added.erase(std::unique(added.begin(), added.end()), added.end());
        merged.clear();
        size_t i = 0, j = 0;
        // Merges two sorted lists in one walk. Keys {1, 4} with added {1, 3} become {1, 3, 4}, and
        // key 1 keeps its old entry along with its stored answer.
        while (i < candidates.size() || j < added.size()) {
            if (j == added.size() || (i < candidates.size() && candidates[i].key < added[j])) {
                merged.push_back(candidates[i++]);
            } else {
                if (i < candidates.size() && candidates[i].key == added[j])
                    merged.push_back(candidates[i++]);
                else
                    merged.push_back({added[j]});
                ++j;
            }
        }
        candidates.swap(merged);
    }

    void find_pairs() {
        collect_candidates();
        found.clear();
        // Compacts the list in place: `kept` never runs ahead of the entry being read, so no
        // unread candidate is overwritten and the key order survives.
        size_t kept = 0;
        for (Candidate c : candidates) {
            const Proxy& a = proxies[static_cast<size_t>(c.key >> 32)];
            const Proxy& b = proxies[static_cast<size_t>(c.key & 0xffffffffu)];
            // A candidate lasts while both are in the same broad phase with meeting fat boxes.
            if (!a.eligible || !b.eligible || a.layer != b.layer ||
                !phases[a.layer].TestOverlap(a.tree_id, b.tree_id))
                continue;
            if ((a.has_body || b.has_body) && a.owner != b.owner) {
                // If neither area moved, the last answer still holds and the exact test is
                // skipped.
                if (c.touching < 0 || a.moved || b.moved)
                    c.touching = b2TestOverlap(a.aabb, b.aabb) && shapes_overlap(a, b) ? 1 : 0;
                if (c.touching) record(a, b);
            } else {
                // Moves made while neither object has an enabled body go untested, so the old
                // answer is forgotten. Enabling a body later forces a fresh test even if both
                // areas are at rest.
                c.touching = -1;
            }
            candidates[kept++] = c;
        }
        candidates.resize(kept);
        // Equal keys sort by `order`, so unique keeps the hit with the earliest registered areas,
        // and that one settles the event order.
        std::sort(found.begin(), found.end(), [](const Pair& a, const Pair& b) {
            if (!same_key(a, b)) return key_less(a, b);
            return a.order < b.order;
        });
        found.erase(std::unique(found.begin(), found.end(), same_key), found.end());
    }

    void add_event(const Pair& p, bool begin) {
        std::shared_ptr<GameObject> lo = p.lo_ref.lock(), hi = p.hi_ref.lock();
        // Without both objects in memory there is nobody to pass as `other`, so the event is
        // dropped.
        if (!lo || !hi) return;
        events.push_back({p.lo_first ? lo : hi, p.lo_first ? hi : lo, p.kind, begin, p.order});
    }

    // Walks two lists sorted by the same key. With current {A, B} and found {B, C}, A ends, B
    // carries over and C begins.
    void diff() {
        next.clear();
        size_t i = 0, j = 0;
        while (i < current.size() || j < found.size()) {
            if (j == found.size() || (i < current.size() && key_less(current[i], found[j]))) {
                // A pair whose begin never reached the scripts ends silently, so handlers see no
                // end without a begin.
                if (current[i].announced) add_event(current[i], false);
                ++i;
            } else if (i == current.size() || key_less(found[j], current[i])) {
                Pair& p = next.emplace_back(found[j]);
                p.lo_ref = p.lo->weak_from_this();
                p.hi_ref = p.hi->weak_from_this();
                add_event(p, true);
                ++j;
            } else {
                // The old entry is kept rather than the found one, because it holds `announced`
                // and the weak references.
                next.push_back(std::move(current[i]));
                ++i, ++j;
            }
        }
        // Must happen before deliver, which looks up begin events in `current`. Queries made by
        // handlers see this pass's result too.
        current.swap(next);
        // Each pair has its own order, so (end first, order) sorts without ties.
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            if (a.begin != b.begin) return !a.begin;  // ends first
            return a.order < b.order;
        });
    }

    void deliver() {
        // The swap separates this round from ends that handlers cause by destroying objects: those
        // land in `pending_ends` and wait for the next pass.
        delivering_ends.swap(pending_ends);
        for (size_t i = 0; i < delivering_ends.size(); ++i) {
            auto& e = delivering_ends[i];
            if (auto s = e.survivor.lock(); s && !s->destroyed()) tell_scripts(*s, *e.gone, e.kind, false);
        }
        delivering_ends.clear();

        for (size_t i = 0; i < events.size(); ++i) {
            Event& e = events[i];
            GameObject& a = *e.first;
            GameObject& b = *e.second;
            if (e.begin) {
                // Gone already if a handler destroyed one of the two.
                Pair* p = find_current(&a, &b, e.kind);
                if (!p || a.destroyed() || b.destroyed()) continue;
                // Set before any handler runs. If the first handler destroys the other object,
                // object_destroyed then sees an announced pair and queues the matching end. `p`
                // must not be used after the handlers start.
                p->announced = true;
            }
            // Checked again for each side, since the first call may have destroyed the second
            // object. An end event still reaches the side that remains.
            if (!a.destroyed()) tell_scripts(a, b, e.kind, e.begin);
            if (!b.destroyed()) tell_scripts(b, a, e.kind, e.begin);
        }
        events.clear();
    }

    void pass(World& w) {
        if (!scanned) {
            scan(w);
            scanned = true;
        }
        if (bodies_dirty) {
            for (auto& p : proxies)
                if (p.area) p.body = p.area->owner() ? p.area->owner()->get<Body>() : nullptr;
            bodies_dirty = false;
        }
        // Bodies move and contacts act before any area is read, so overlaps are judged at the
        // positions left after both steps.
        step_bodies(w);
        contacts.step(w);
        float ppu = w.camera().pixels_per_unit();
        for (size_t i = 0; i < proxies.size(); ++i) {
            if (!proxies[i].area) continue;
            if (proxies[i].alive.expired()) {
                // Left without a detach call (its world went first); forget it.
                slot_of.erase(proxies[i].area);
                release_slot(static_cast<int>(i));
                continue;
            }
            update_proxy(static_cast<int>(i), ppu);
        }
        find_pairs();
        diff();
        deliver();
    }

    void object_destroyed(GameObject& obj) {
        // Removing pairs here, not at the next pass, makes deliver skip begins still waiting for
        // this object. The index advances only when nothing was erased.
        for (size_t i = 0; i < current.size();) {
            Pair& p = current[i];
            if (p.lo != &obj && p.hi != &obj) {
                ++i;
                continue;
            }
            if (p.announced)
                pending_ends.push_back({p.lo == &obj ? p.hi_ref : p.lo_ref, obj.shared_from_this(), p.kind});
            // Erases in order instead of swapping with the last entry, because find_current
            // searches this list by bisection.
            current.erase(current.begin() + static_cast<long>(i));
        }
    }

    std::vector<Proxy> proxies;
    std::vector<int> free_slots;
    std::unordered_map<const Area*, int> slot_of;
    uint32_t next_serial = 1;
    std::vector<BodySlot> bodies;
    // Starts true so that the first pass links proxies to bodies after the scan, whatever order
    // the two were found in.
    bool bodies_dirty = true;
    bool scanned = false;

    ContactSolver contacts;
    // Indexed by layer_of; areas in different entries are never compared.
    b2BroadPhase phases[kLayers];
    std::vector<Candidate> candidates, merged;
    std::vector<uint64_t> added;
    Vec2 gravity{0, -9.81f};

    // Only `current` carries meaning between passes; `found` and `next` are refilled each time and
    // kept as members to reuse their memory.
    std::vector<Pair> current, found, next;
    std::vector<Event> events;
    std::vector<PendingEnd> pending_ends, delivering_ends;
};

OverlapSystem::OverlapSystem() : impl_(std::make_unique<Impl>()) {}
OverlapSystem::~OverlapSystem() = default;

void OverlapSystem::on_overlap(World& world) {
    impl_->pass(world);
}
void OverlapSystem::on_object_destroyed(GameObject& obj) {
    impl_->object_destroyed(obj);
}

void OverlapSystem::set_gravity(Vec2 g) {
    impl_->gravity = g;
}
Vec2 OverlapSystem::gravity() const {
    return impl_->gravity;
}

// Reads the stored pairs without testing shapes, so moving an object changes the answer only after
// the next pass, while destroying one removes its pairs as soon as the system is told.
bool OverlapSystem::overlapping(const GameObject& a, const GameObject& b, AreaKind kind) const {
    return impl_->find_current(&a, &b, kind) != nullptr;
}
size_t OverlapSystem::pair_count() const {
    return impl_->current.size();
}

void OverlapSystem::area_attached(Area& a) {
    impl_->add_area(a);
}
void OverlapSystem::area_detached(Area& a) {
    impl_->remove_area(a);
}
// The body goes to two places: the list that integrates its motion and the contact solver that
// handles collisions.
void OverlapSystem::body_attached(Body& b) {
    impl_->add_body(b);
    impl_->contacts.body_attached(b);
}
void OverlapSystem::solid_attached(Solid& s) {
    impl_->contacts.solid_attached(s);
}
size_t OverlapSystem::touching_count() const {
    return impl_->contacts.touching_count();
}
void OverlapSystem::body_detached(Body& b) {
    impl_->remove_body(b);
}

}  // namespace gb
