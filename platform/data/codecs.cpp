/*
 * Keeps the component readers in a map by member name, where a name can be registered only once.
 */
#include "platform/data/codecs.h"

#include <stdexcept>

namespace gb {

void ComponentCodecs::add(std::string key, ComponentReader reader) {
    if (readers_.count(key)) throw std::logic_error("component reader \"" + key + "\" registered twice");
    readers_[std::move(key)] = std::move(reader);
}

const ComponentReader* ComponentCodecs::find(std::string_view key) const {
    // std::less<> lets the map search by string_view without building a string.
    auto it = readers_.find(key);
    return it == readers_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentCodecs::keys() const {
    std::vector<std::string> out;
    for (auto& [k, r] : readers_) out.push_back(k);
    return out;
}

}  // namespace gb
