#pragma once
// One pass over a parsed scene file before anything is built from it: every
// number must fit the float it becomes (1e300 would turn into infinity in a
// position, a scale, a size, a key time). Each one that does not is an error
// naming file, object path and field.
#include <nlohmann/json.hpp>

namespace gb {

class DataContext;

// `doc` is a whole scene file ({"scene", "objects", "templates"}) when
// `scene_file`, else one object (a shared template). True when every number fits.
bool check_numbers(const nlohmann::json& doc, bool scene_file, DataContext& ctx);

}  // namespace gb
