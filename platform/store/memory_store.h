#pragma once
// A Store that lives only in memory: for tests, and as the fallback when no
// save file can be opened. Also the read cache behind SqliteStore, so both
// stores share one set of typing rules.
//
// Each key holds exactly one typed value. Reading a key through the accessor
// of another type (an int read with get_float or get_string, and so on) gives
// the fallback, never a conversion: a save written by one version of a screen
// and read by another should not turn "3" into 3 or 0.5 into 0 by accident.
// has_key and remove ignore the type.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/engine/store.h"

namespace gb {

class MemoryStore final : public Store {
public:
    using Value = std::variant<int, float, std::string>;

    int get_int(std::string_view key, int fallback = 0) override;
    void set_int(std::string_view key, int value) override;
    float get_float(std::string_view key, float fallback = 0.0f) override;
    void set_float(std::string_view key, float value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) override;
    void set_string(std::string_view key, std::string_view value) override;
    bool has_key(std::string_view key) override;
    void remove(std::string_view key) override;

    // Sets a value of any type; how SqliteStore fills and updates its copy.
    void put(std::string_view key, Value value);
    size_t size() const { return values_.size(); }
    // The value under `key`, or null when absent.
    const Value* value(std::string_view key) const { return find(key); }
    // Calls fn(key, value) for every entry, in no particular order.
    template <class F>
    void for_each(F&& fn) const {
        for (const auto& [key, v] : values_) fn(key, v);
    }

private:
    // Transparent hashing lets lookups take a string_view without a copy.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    const Value* find(std::string_view key) const;

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace gb
