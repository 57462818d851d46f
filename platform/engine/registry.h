#pragma once
// The one registry of script classes by name, and of the class-wide values
// ("statics") that play scripts and the debugger read by "Class.field".
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/math.h"

namespace gb {

class Script;
class World;

class ScriptClass {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Script>()> create;
    std::function<std::shared_ptr<Script>(const Script&)> copy;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
};

struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRegistry {
public:
    // Registers T under `name`; T must have `static void describe(gb::Describe<T>&)`.
    // Throws RegistryError on a duplicate name or type.
    template <class T>
    void add(std::string name) {
        Describe<T> d;
        T::describe(d);
        auto c = std::make_unique<ScriptClass>();
        c->name = std::move(name);
        c->type = typeid(T);
        c->create = [] { return std::make_shared<T>(); };
        c->copy = [](const Script& s) { return std::make_shared<T>(static_cast<const T&>(s)); };
        c->fields = std::move(d.fields);
        c->methods = std::move(d.methods);
        insert(std::move(c));
    }

    const ScriptClass* find(std::string_view name) const;
    const ScriptClass* find(std::type_index type) const;
    std::vector<std::string> names() const;

    // Creates a script of the named class, bound to its class description.
    std::shared_ptr<Script> create(std::string_view name) const;
    std::shared_ptr<Script> copy(const Script& s) const;

    // Class-wide values, read (and written by tests) as text.
    struct Static {
        std::function<std::string()> read;
        std::function<bool(std::string_view)> write;
    };
    template <class V>
    void add_static(std::string name, V* value);
    const Static* find_static(std::string_view name) const;
    std::vector<std::string> static_names() const;

    // Game-wide rules run by every world when a requested scene could not be
    // loaded (after the frame that asked for it), before the scripts hear it.
    using SceneLoadFailedHook = std::function<void(World&, const std::string& scene)>;
    void on_scene_load_failed(SceneLoadFailedHook hook) { load_failed_hooks_.push_back(std::move(hook)); }
    const std::vector<SceneLoadFailedHook>& scene_load_failed_hooks() const { return load_failed_hooks_; }

private:
    void insert(std::unique_ptr<ScriptClass> c);
    std::vector<std::unique_ptr<ScriptClass>> classes_;
    std::map<std::string, const ScriptClass*, std::less<>> by_name_;
    std::unordered_map<std::type_index, const ScriptClass*> by_type_;
    std::map<std::string, Static, std::less<>> statics_;
    std::vector<SceneLoadFailedHook> load_failed_hooks_;
};

// Text forms shared by statics, play scripts and dumps.
std::string to_text(int v);
std::string to_text(float v);
std::string to_text(bool v);
std::string to_text(const std::string& v);
std::string to_text(Vec3 v);
bool from_text(std::string_view s, int& v);
bool from_text(std::string_view s, float& v);
bool from_text(std::string_view s, bool& v);
bool from_text(std::string_view s, std::string& v);
bool from_text(std::string_view s, Vec3& v);

template <class V>
void ScriptRegistry::add_static(std::string name, V* value) {
    if (statics_.count(name)) throw RegistryError("static \"" + name + "\" registered twice");
    statics_[std::move(name)] = Static{[value] { return to_text(*value); },
                                       [value](std::string_view s) { return from_text(s, *value); }};
}

}  // namespace gb
