#pragma once
// Values the maker can change after release ("showAds", "updateCounter",
// ad ids, sequences, links). The game ships defaults; a service may replace
// them with a fetched document. Reads never fail: an absent key or a value of
// another type gives the caller's default. A world without the service
// answers every read with the default.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class RemoteConfig : public System {
public:
    static RemoteConfig* of(const World& world) { return world.system<RemoteConfig>(); }
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    // A newer document is on its way (its values replace these when it lands).
    virtual bool fetching() const { return false; }
};

// Values held in memory (tests, and the base of the real service).
class MemoryRemoteConfig : public RemoteConfig {
public:
    using Value = std::variant<bool, int, std::string>;
    void set(std::string key, Value v) { values_[std::move(key)] = std::move(v); }
    void clear() { values_.clear(); }

    bool GetBool(std::string_view key, bool fallback) const override { return get<bool>(key, fallback); }
    int GetInt(std::string_view key, int fallback) const override { return get<int>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return get<std::string>(key, std::string(fallback));
    }

protected:
    template <class T>
    T get(std::string_view key, T fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    std::map<std::string, Value, std::less<>> values_;
};

inline bool remote_bool(const World& w, std::string_view key, bool fallback) {
    auto* c = RemoteConfig::of(w);
    return c ? c->GetBool(key, fallback) : fallback;
}
inline int remote_int(const World& w, std::string_view key, int fallback) {
    auto* c = RemoteConfig::of(w);
    return c ? c->GetInt(key, fallback) : fallback;
}
inline std::string remote_string(const World& w, std::string_view key, std::string_view fallback) {
    auto* c = RemoteConfig::of(w);
    return c ? c->GetString(key, fallback) : std::string(fallback);
}

}  // namespace gb
