/*
 * Turns JSON values into typed ones for the component readers and gathers what a load has to
 * report or finish later. The read functions return the fallback when a member is missing; when
 * its type or range is wrong they also record an error, so reading can go on. Each message starts
 * with where(), built from the current file and object. Object references wait in pending_ and
 * asset names in assets_.
 */
#include "platform/data/context.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace gb {

// With file a.json, object "Bar" and field button.arg this gives: a.json: object "Bar" >
// button.arg. Without an object it is: a.json: button.arg.
std::string DataContext::where(std::string_view field) const {
    std::string w = file_;
    if (!object_.empty()) w += ": object \"" + object_ + "\"";
    if (!field.empty()) w += (object_.empty() ? ": " : " > ") + std::string(field);
    return w;
}

// Always returns false, so that callers can record a fault and fail in one statement.
bool DataContext::error(std::string_view field, std::string_view message) {
    errors_.push_back(where(field) + ": " + std::string(message));
    return false;
}

void DataContext::resolve_later(std::string_view field, std::string path,
                                std::function<bool(GameObject*, std::string&)> fn) {
    // The place is worked out now, as the current object may have changed by the time the path is
    // resolved.
    pending_.push_back({where(field), std::move(path), std::move(fn)});
}

void DataContext::note_asset(std::string_view field, std::string name, AssetKind kind) {
    if (collect_assets_ && !name.empty()) assets_.push_back({std::move(name), kind, where(field)});
}

std::string DataContext::key_path(std::string_view prefix, const char* key) const {
    return prefix.empty() ? std::string(key) : std::string(prefix) + "." + key;
}

static std::string type_of(const nlohmann::json& v) { return v.type_name(); }

// A number that stays finite as a float (1e300 would not).
static bool finite_float(const nlohmann::json& v) {
    // Tested as a double, because converting one beyond float's range to float is undefined.
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

std::string DataContext::found(const nlohmann::json& v) {
    // Short values are quoted whole. Beyond 40 bytes of JSON text only the kind and, for strings
    // and arrays, the size is given, which keeps messages short.
    std::string text = v.dump();
    if (text.size() <= 40) return text;
    if (v.is_string()) return "a string of " + std::to_string(v.get_ref<const std::string&>().size()) + " bytes";
    if (v.is_array()) return "an array of " + std::to_string(v.size()) + " values";
    return std::string("an ") + v.type_name();  // only objects dump that long
}

float DataContext::read_float(const nlohmann::json& j, std::string_view prefix, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // The comma operator drops the false from error() and returns the fallback; the readers below
    // use the same form.
    if (!it->is_number()) return error(key_path(prefix, key), "expected a number, found " + type_of(*it)), fallback;
    if (!finite_float(*it)) return error(key_path(prefix, key), "number out of range"), fallback;
    return it->get<float>();
}

int DataContext::read_int(const nlohmann::json& j, std::string_view prefix, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number_integer())
        return error(key_path(prefix, key), "expected an integer, found " + type_of(*it)), fallback;
    int v = 0;
    if (!to_int(*it, v)) return error(key_path(prefix, key), "integer out of range"), fallback;
    return v;
}

bool DataContext::to_int(const nlohmann::json& v, int& out) {
    // The unsigned case goes first, since is_number_integer holds for it too. Read as int64,
    // 18446744073709551615 would wrap to -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

bool DataContext::read_bool(const nlohmann::json& j, std::string_view prefix, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) return error(key_path(prefix, key), "expected true or false, found " + type_of(*it)), fallback;
    return it->get<bool>();
}

std::string DataContext::read_string(const nlohmann::json& j, std::string_view prefix, const char* key,
                                     std::string fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) return error(key_path(prefix, key), "expected a string, found " + type_of(*it)), fallback;
    return it->get<std::string>();
}

bool DataContext::to_vec3(const nlohmann::json& v, Vec3& out) {
    // One number fills all three axes: 2 gives {2, 2, 2}. A pair gets a z of 0.
    if (v.is_number()) {
        if (!finite_float(v)) return false;
        float s = v.get<float>();
        out = {s, s, s};
        return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (auto& e : v)
        if (!e.is_number() || !finite_float(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}

bool DataContext::to_color(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned r, g, b, a = 255;
        // Checked before sscanf, because %x would also accept blanks and signs. "#ff8000" gives
        // 255, 128 and 0, which with the default alpha of 255 becomes about {1, 0.502, 0, 1}.
        if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return false;
        if (s.size() == 7 && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
        if (s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) != 4) return false;
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    for (auto& e : v)
        if (!e.is_number() || !finite_float(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

Vec3 DataContext::read_vec3(const nlohmann::json& j, std::string_view prefix, const char* key, Vec3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    Vec3 out;
    if (!to_vec3(*it, out))
        return error(key_path(prefix, key), "expected [x, y] or [x, y, z], found " + found(*it)), fallback;
    return out;
}

Vec2 DataContext::read_vec2(const nlohmann::json& j, std::string_view prefix, const char* key, Vec2 fallback) {
    // Goes through read_vec3, so one number fills both sides and a third component is read and
    // dropped: 2 gives {2, 2} and [1, 2, 3] gives {1, 2}.
    Vec3 v = read_vec3(j, prefix, key, {fallback.x, fallback.y, 0});
    return {v.x, v.y};
}

Color DataContext::read_color(const nlohmann::json& j, std::string_view prefix, const char* key, Color fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    Color out;
    if (!to_color(*it, out))
        return error(key_path(prefix, key),
                     "expected [r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\", found " + found(*it)),
               fallback;
    return out;
}

std::string DataContext::read_asset(const nlohmann::json& j, std::string_view prefix, const char* key,
                                    AssetKind kind) {
    std::string name = read_string(j, prefix, key);
    // note_asset skips the empty name that a missing or wrong member yields.
    note_asset(key_path(prefix, key), name, kind);
    return name;
}

bool DataContext::allow_only(const nlohmann::json& j, std::string_view prefix,
                             std::initializer_list<const char*> allowed) {
    bool ok = true;
    // Runs through all members, so each unknown one is reported. `j` must be an object, as key()
    // throws on array elements; the readers of tracks, states and effects call expect_object
    // first.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
        if (!known) ok = error(key_path(prefix, it.key().c_str()), "unknown member");
    }
    return ok;
}

bool DataContext::expect_object(const nlohmann::json& j, std::string_view prefix) {
    if (j.is_object()) return true;
    return error(prefix, std::string("expected an object, found ") + j.type_name());
}

}  // namespace gb
