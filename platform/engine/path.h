#pragma once
// A named path of the scene: points an object can be moved along (a flying
// star's way across the screen). The path is known by its object's name
// ("coin_path_1"); its points are in the object's own frame, so moving or
// scaling the object moves the whole path.
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace gb {

class World;

class Path : public ComponentOf<Path> {
public:
    static constexpr const char* kKind = "Path";
    const char* kind() const override { return kKind; }

    std::vector<Vec3> points;  // in the object's frame, in order

    // The points where they stand now, in world (or canvas) coordinates.
    std::vector<Vec3> world_points() const;
};

// The path on the object of that name, shown or not; nullptr when there is none.
const Path* find_path(const World& world, std::string_view name);

}  // namespace gb
