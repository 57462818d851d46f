#pragma once
// Readers for the component members of a scene object ("sprite", "button",
// "area", ...). Each engine service registers its own reader; the scene loader
// rejects members no reader claims.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gb {

class GameObject;
class DataContext;

// Reads `value` (the member's JSON), adds the component(s) to `obj`, reports
// problems through `ctx` under the field prefix `key`. Returns false on error.
using ComponentReader = std::function<bool(const nlohmann::json& value, GameObject& obj, DataContext& ctx)>;

class ComponentCodecs {
public:
    void add(std::string key, ComponentReader reader);
    const ComponentReader* find(std::string_view key) const;
    std::vector<std::string> keys() const;

private:
    std::map<std::string, ComponentReader, std::less<>> readers_;
};

// Every reader the engine itself provides.
void register_engine_codecs(ComponentCodecs& codecs);

}  // namespace gb
