/*
 * Converts a path's points through its owner's transform, and looks paths up by object name.
 */
#include "platform/engine/path.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace gb {

std::vector<Vec3> Path::world_points() const {
    std::vector<Vec3> out;
    out.reserve(points.size());
    const GameObject* o = owner();
    for (Vec3 p : points) out.push_back(o ? o->to_world(p) : p);
    return out;
}

const Path* find_path(const World& world, std::string_view name) {
    const Path* found = nullptr;
    world.visit_all([&](GameObject& o) {
        // A matching object without a Path leaves found null, so a later one of the same name can
        // still supply it.
        if (!found && !o.destroyed() && o.name() == name) found = o.get<Path>();
    });
    return found;
}

}  // namespace gb
