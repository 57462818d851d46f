#pragma once
// The persistent key-value store the game reads and writes through.
// Absent keys read 0, 0.0 or "" (or the given default); every write is
// visible to the next read at once. Implementations decide durability.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gb {

using StoreValue = std::variant<int, float, std::string>;
struct StoreEntry {
    std::string key;
    StoreValue value;
};

class Store {
public:
    virtual ~Store() = default;

    virtual int get_int(std::string_view key, int fallback = 0) = 0;
    virtual void set_int(std::string_view key, int value) = 0;
    virtual float get_float(std::string_view key, float fallback = 0.0f) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual std::string get_string(std::string_view key, std::string_view fallback = {}) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual bool has_key(std::string_view key) = 0;
    virtual void remove(std::string_view key) = 0;

    // Called when the app goes to the background or quits.
    virtual void flush() {}

    // Every key held now with its typed value, sorted by key, into `out`;
    // false (and `out` left empty) from a store that cannot list its keys.
    virtual bool entries(std::vector<StoreEntry>& out) {
        out.clear();
        return false;
    }
};

}  // namespace gb
