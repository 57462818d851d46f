/*
 * Keeps typed values in a hash map: the setters wrap their argument in the variant and hand it to
 * put, while the getters look the key up with find and ask the variant for exactly their own type.
 * A missing key and a value of another type therefore end the same way, in the fallback. Pointers
 * from find point into the map and last only until that entry is erased.
 */
#include "platform/store/memory_store.h"

#include <algorithm>

#include <utility>

namespace gb {

const MemoryStore::Value* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Looks up by view first, so a std::string key is built only for a new entry. Overwriting may
// change the type: after set_int then set_float, get_int gives its fallback.
void MemoryStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

int MemoryStore::get_int(std::string_view key, int fallback) {
    const Value* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : fallback;
}

void MemoryStore::set_int(std::string_view key, int value) {
    put(key, value);
}

float MemoryStore::get_float(std::string_view key, float fallback) {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

void MemoryStore::set_float(std::string_view key, float value) {
    put(key, value);
}

std::string MemoryStore::get_string(std::string_view key, std::string_view fallback) {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void MemoryStore::set_string(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

bool MemoryStore::has_key(std::string_view key) {
    return find(key) != nullptr;
}

void MemoryStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool MemoryStore::entries(std::vector<StoreEntry>& out) {
    out.clear();
    out.reserve(values_.size());
    for (const auto& [key, v] : values_) out.push_back({key, v});
    // The map's own order is unspecified; sorting makes the listing repeatable.
    std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return true;
}

}  // namespace gb
