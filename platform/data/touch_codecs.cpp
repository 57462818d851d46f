/*
 * Turns the "area", "body", "path" and "solid" entries of a scene object's JSON into components on
 * that object. Registration hands four functions to the codec table, and each takes the JSON
 * value, the object and a data context. They read fields through the context, which also collects
 * error messages under a prefix naming the field, then attach the finished component and return
 * whether the entry was accepted. Area and body keep reading after many errors so one pass can
 * report several, while path stops at its first.
 */
#include <algorithm>
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/engine/area.h"
#include "platform/engine/path.h"
#include "platform/engine/solid.h"
#include "platform/engine/object.h"

namespace gb {

void register_touch_codecs(ComponentCodecs& codecs);

namespace {

// A missing "kind" counts as "2D". An unknown word is reported and leaves out as the caller had
// it.
bool read_kind(const nlohmann::json& j, DataContext& ctx, const std::string& prefix, AreaKind& out) {
    std::string k = ctx.read_string(j, prefix, "kind", "2D");
    if (k == "2D")
        out = AreaKind::TwoD;
    else if (k == "3D")
        out = AreaKind::ThreeD;
    else
        return ctx.error(prefix + ".kind", "expected \"2D\" or \"3D\", found \"" + k + "\"");
    return true;
}

// Appends to out as it goes, so a bad entry leaves the earlier points in place: [[0,0],[4,0],[4]]
// reports points[2] with two points already stored. The caller has to rely on the result, not on
// out being empty.
bool read_points(const nlohmann::json& j, DataContext& ctx, const std::string& prefix,
                 std::vector<Vec2>& out) {
    auto it = j.find("points");
    if (it == j.end()) return ctx.error(prefix + ".points", "a polygon area needs \"points\"");
    if (!it->is_array() || it->size() < 3)
        return ctx.error(prefix + ".points", "expected a list of at least 3 points [x, y]");
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& p = (*it)[i];
        // The order matters: the array and size tests must pass before p[0] and p[1] are touched,
        // because indexing a const JSON array past its end is undefined.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return ctx.error(prefix + ".points[" + std::to_string(i) + "]", "expected [x, y]");
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return true;
}

// One area: {"shape": "box", "size": [w, h], "offset": [x, y], "kind": "2D", "enabled": true},
// circles take "radius", polygons "points".
bool read_area(const nlohmann::json& j, GameObject& obj, DataContext& ctx, const std::string& prefix) {
    if (!ctx.expect_object(j, prefix)) return false;
    // The read helpers return a value, not success, so errors they record show only as growth of
    // this list. The count taken here is compared at the end.
    size_t errors = ctx.errors().size();
    std::string shape = ctx.read_string(j, prefix, "shape", "box");
    auto a = std::make_shared<Area>();
    bool ok = true;
    if (shape == "box") {
        // Each shape has its own key list, so a "radius" on a box is not among the allowed keys.
        ok = ctx.allow_only(j, prefix, {"shape", "size", "offset", "kind", "enabled"});
        a->shape = AreaShape::Box;
        // Tested before reading, since the {0, 0} fallback would otherwise turn a missing size
        // into a misleading "must be above 0" message.
        if (!j.contains("size")) return ctx.error(prefix + ".size", "a box area needs a \"size\" [w, h]");
        a->size = ctx.read_vec2(j, prefix, "size", {0, 0});
        if (a->size.x <= 0 || a->size.y <= 0)
            ok = ctx.error(prefix + ".size", "width and height must be above 0");
    } else if (shape == "circle") {
        ok = ctx.allow_only(j, prefix, {"shape", "radius", "offset", "kind", "enabled"});
        a->shape = AreaShape::Circle;
        if (!j.contains("radius")) return ctx.error(prefix + ".radius", "a circle area needs a \"radius\"");
        a->radius = ctx.read_float(j, prefix, "radius", 0);
        if (a->radius <= 0) ok = ctx.error(prefix + ".radius", "must be above 0");
    } else if (shape == "polygon") {
        ok = ctx.allow_only(j, prefix, {"shape", "points", "offset", "kind", "enabled"});
        a->shape = AreaShape::Polygon;
        // The call stands left of && so the points are still checked when a key was already
        // rejected.
        ok = read_points(j, ctx, prefix, a->points) && ok;
    } else {
        return ctx.error(prefix + ".shape",
                         "expected \"box\", \"circle\" or \"polygon\", found \"" + shape + "\"");
    }
    a->offset = ctx.read_vec2(j, prefix, "offset", {0, 0});
    a->set_enabled(ctx.read_bool(j, prefix, "enabled", true));
    ok = read_kind(j, ctx, prefix, a->area_kind) && ok;
    // Attached even when ok is false; only the early returns above leave the object without this
    // area.
    obj.add_component(std::move(a));
    return ok && ctx.errors().size() == errors;
}

}  // namespace

void register_touch_codecs(ComponentCodecs& codecs) {
    // "area": {...} or a list of them for an object with several areas.
    codecs.add("area", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        // A single area reports under "area", the second of a list under "area[1]". An empty list
        // adds nothing and succeeds.
        if (!j.is_array()) return read_area(j, obj, ctx, "area");
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i)
            ok = read_area(j[i], obj, ctx, "area[" + std::to_string(i) + "]") && ok;
        return ok;
    });
    // "body": {"type": "kinematic"|"dynamic", "gravity_scale": 1, "velocity": [x, y], "enabled": true,
    //          "collide": false, "bounce": 0.2, "friction": 0.6}
    codecs.add("body", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        if (!ctx.expect_object(j, "body")) return false;
        size_t errors = ctx.errors().size();
        bool ok = ctx.allow_only(j, "body",
                                 {"type", "gravity_scale", "velocity", "enabled", "collide", "bounce", "friction"});
        auto b = std::make_shared<Body>();
        std::string type = ctx.read_string(j, "body", "type", "kinematic");
        // An unknown type is reported but does not stop the reading, so mistakes in the later
        // fields surface in the same pass.
        if (type == "kinematic")
            b->type = BodyType::Kinematic;
        else if (type == "dynamic")
            b->type = BodyType::Dynamic;
        else
            ok = ctx.error("body.type", "expected \"kinematic\" or \"dynamic\", found \"" + type + "\"");
        b->gravity_scale = ctx.read_float(j, "body", "gravity_scale", 1.0f);
        b->velocity = ctx.read_vec2(j, "body", "velocity", {0, 0});
        b->set_enabled(ctx.read_bool(j, "body", "enabled", true));
        b->collide = ctx.read_bool(j, "body", "collide", false);
        // The fallback is the value a new Body already holds, so the defaults for bounce and
        // friction live in Body, unlike the literal ones above.
        b->bounce = ctx.read_float(j, "body", "bounce", b->bounce);
        b->friction = ctx.read_float(j, "body", "friction", b->friction);
        obj.add_component(std::move(b));
        return ok && ctx.errors().size() == errors;
    });
    // "path": {"points": [[x, y(, z)], ...]}: a named path (the object's name), in its own frame.
    codecs.add("path", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        if (!ctx.expect_object(j, "path")) return false;
        if (!ctx.allow_only(j, "path", {"points"})) return false;
        auto it = j.find("points");
        if (it == j.end() || !it->is_array() || it->size() < 2)
            return ctx.error("path.points", "expected a list of at least 2 points [x, y]");
        auto path = std::make_shared<Path>();
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& p = (*it)[i];
            // Size is tested before the numbers, which keeps the indexing below in range.
            const bool ok = p.is_array() && (p.size() == 2 || p.size() == 3) &&
                            std::all_of(p.begin(), p.end(), [](const nlohmann::json& v) { return v.is_number(); });
            if (!ok) return ctx.error("path.points[" + std::to_string(i) + "]", "expected [x, y] or [x, y, z]");
            // A point without z lies at depth 0: [3, 4] becomes (3, 4, 0).
            path->points.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
        }
        // Reached only when every point passed, so a rejected path leaves nothing on the object.
        obj.add_component(std::move(path));
        return true;
    });
    // "solid": {"enabled": true}: the object's 2D areas are ground for colliding bodies.
    codecs.add("solid", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        if (!ctx.expect_object(j, "solid")) return false;
        bool ok = ctx.allow_only(j, "solid", {"enabled"});
        auto s = std::make_shared<Solid>();
        s->set_enabled(ctx.read_bool(j, "solid", "enabled", true));
        obj.add_component(std::move(s));
        return ok;
    });
}

}  // namespace gb
