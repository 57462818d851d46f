#pragma once
// What a scene-file reader carries while it builds objects: where it is (for
// messages that name file, object and field), the references to resolve once
// every object exists, and the asset names the scene asks for.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math.h"

namespace gb {

class GameObject;
class World;
class ScriptRegistry;

enum class AssetKind { Picture, Sound, Font };

struct AssetUse {
    std::string name;
    AssetKind kind;
    std::string where;  // the message prefix of the field that names it
};

class DataContext {
public:
    DataContext(World& world, const ScriptRegistry& registry, std::string file)
        : world_(world), registry_(registry), file_(std::move(file)) {}

    World& world() const { return world_; }
    const ScriptRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }

    // Where errors are reported from: the object path and the field inside it.
    void set_object(std::string path) { object_ = std::move(path); }
    const std::string& object() const { return object_; }
    std::string where(std::string_view field) const;

    // Records an error; returns false so readers can `return ctx.error(...)`.
    bool error(std::string_view field, std::string_view message);
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    // An object reference by path, resolved after every object exists. `fn` gets
    // the object, or nullptr for an explicit null. A missing object is an error.
    void resolve_later(std::string_view field, std::string path,
                       std::function<bool(GameObject*, std::string& why)> fn);
    void note_asset(std::string_view field, std::string name, AssetKind kind);
    // A build for play asks for no list of assets; a check does.
    void set_collect_assets(bool on) { collect_assets_ = on; }
    const std::vector<AssetUse>& assets() const { return assets_; }
    void note_asset_use(const AssetUse& a) {
        if (collect_assets_) assets_.push_back(a);
    }
    // A message that already carries its own place.
    void errors_push(std::string message) { errors_.push_back(std::move(message)); }

    // --- typed reads of one member of a JSON object; errors name `prefix.key`.
    // Absent keys give the fallback; present keys of the wrong type are errors.
    float read_float(const nlohmann::json& j, std::string_view prefix, const char* key, float fallback);
    int read_int(const nlohmann::json& j, std::string_view prefix, const char* key, int fallback);
    bool read_bool(const nlohmann::json& j, std::string_view prefix, const char* key, bool fallback);
    std::string read_string(const nlohmann::json& j, std::string_view prefix, const char* key,
                            std::string fallback = {});
    Vec3 read_vec3(const nlohmann::json& j, std::string_view prefix, const char* key, Vec3 fallback);
    Vec2 read_vec2(const nlohmann::json& j, std::string_view prefix, const char* key, Vec2 fallback);
    Color read_color(const nlohmann::json& j, std::string_view prefix, const char* key, Color fallback);
    std::string read_asset(const nlohmann::json& j, std::string_view prefix, const char* key, AssetKind kind);
    // Fails for members not in `allowed` (a typo in scene data is an error, not a silent default).
    bool allow_only(const nlohmann::json& j, std::string_view prefix, std::initializer_list<const char*> allowed);
    bool expect_object(const nlohmann::json& j, std::string_view prefix);

    // Value conversions used by the typed reads and by script fields.
    static bool to_vec3(const nlohmann::json& v, Vec3& out);
    // A JSON integer that fits an int; false for any other value, including
    // unsigned ones past INT32_MAX (18446744073709551615 must not read as -1).
    static bool to_int(const nlohmann::json& v, int& out);
    static bool to_color(const nlohmann::json& v, Color& out);
    // A value as "expected ..., found ..." messages show it: the JSON itself when
    // short (`2.5`, `"#ff80"`, `[1,"2"]`), else what it is (`an array of 300 values`).
    static std::string found(const nlohmann::json& v);

    struct Pending {
        std::string where;
        std::string path;
        std::function<bool(GameObject*, std::string&)> fn;
    };
    std::vector<Pending>& pending() { return pending_; }

private:
    std::string key_path(std::string_view prefix, const char* key) const;

    World& world_;
    const ScriptRegistry& registry_;
    std::string file_;
    std::string object_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
    std::vector<AssetUse> assets_;
    bool collect_assets_ = true;
};

}  // namespace gb
