/*
 * Keeps the script classes and class-wide values that can be reached by name, and converts values
 * to and from text. add() builds a ScriptClass and hands it to insert(), which checks it and files
 * it under both name and type. create() and copy() then use the stored factories and bind the new
 * script to its class description. Statics hold read and write functions built on the to_text()
 * and from_text() overloads, so a value's type picks its text form.
 */
#include "platform/engine/registry.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace gb {

const char* field_kind_name(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::Asset: return "picture name";
        case FieldKind::Sound: return "sound name";
        case FieldKind::Object: return "object reference";
        case FieldKind::Component: return "component reference";
        case FieldKind::Vec3: return "vector";
        case FieldKind::Color: return "colour";
        case FieldKind::Record: return "record";
    }
    // Reached just for a value outside the listed kinds. Leaving out a default case lets compilers
    // warn when a new kind is not named here.
    return "?";
}

namespace detail {
bool has_component_of(GameObject& obj, const std::function<bool(Component&)>& is_type) {
    for (auto& c : obj.components())
        if (!c->destroyed() && is_type(*c)) return true;
    return false;
}
Ref<Component> find_component(GameObject& obj, const std::function<bool(Component&)>& is_type) {
    for (auto& c : obj.components())
        if (!c->destroyed() && is_type(*c)) return Ref<Component>(c);
    return {};
}
}  // namespace detail

const FieldInfo* ScriptClass::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* ScriptClass::method(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

// The checks all come before the first store, so a RegistryError leaves the registry as it was.
void ScriptRegistry::insert(std::unique_ptr<ScriptClass> c) {
    if (by_name_.count(c->name)) throw RegistryError("script class \"" + c->name + "\" registered twice");
    if (by_type_.count(c->type))
        throw RegistryError("script type of \"" + c->name + "\" already registered as \"" +
                            by_type_.at(c->type)->name + "\"");
    for (size_t i = 0; i < c->fields.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (c->fields[i].name == c->fields[j].name)
                throw RegistryError(c->name + ": field \"" + c->fields[i].name + "\" listed twice");
    for (size_t i = 0; i < c->methods.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (c->methods[i].name == c->methods[j].name)
                throw RegistryError(c->name + ": method \"" + c->methods[i].name + "\" listed twice");
    // The maps hold plain pointers while classes_ owns the objects. Growing that vector moves the
    // unique_ptrs, not the classes, so pointers given out by find() stay valid.
    by_name_[c->name] = c.get();
    by_type_[c->type] = c.get();
    classes_.push_back(std::move(c));
}

const ScriptClass* ScriptRegistry::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const ScriptClass* ScriptRegistry::find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    // by_name_ is an ordered map, so the names come out sorted.
    for (auto& [n, c] : by_name_) out.push_back(n);
    return out;
}

std::shared_ptr<Script> ScriptRegistry::create(std::string_view name) const {
    const ScriptClass* c = find(name);
    if (!c) return nullptr;
    auto s = c->create();
    s->class_ = c;
    return s;
}

std::shared_ptr<Script> ScriptRegistry::copy(const Script& src) const {
    const ScriptClass* c = src.script_class();
    // A script that was not made through the registry may have no class bound, so its dynamic type
    // is looked up instead. The match must be exact, since the stored copy function casts to that
    // type without a check.
    if (!c) c = find(std::type_index(typeid(src)));
    if (!c) return nullptr;
    auto s = c->copy(src);
    s->class_ = c;
    return s;
}

const ScriptRegistry::Static* ScriptRegistry::find_static(std::string_view name) const {
    auto it = statics_.find(name);
    // Map nodes do not move on insertion, so this pointer survives later add_static() calls.
    return it == statics_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptRegistry::static_names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : statics_) out.push_back(n);
    return out;
}

// ---------------------------------------------------------------- text forms

std::string to_text(int v) { return std::to_string(v); }
std::string to_text(bool v) { return v ? "true" : "false"; }
std::string to_text(const std::string& v) { return v; }

std::string to_text(float v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f becomes "0.1". It ignores the locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "nan";
}

std::string to_text(Vec3 v) { return to_text(v.x) + " " + to_text(v.y) + " " + to_text(v.z); }

bool from_text(std::string_view s, int& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12x" stops at the x and fails. An empty string, a leading
    // space and a leading plus fail as well.
    return ec == std::errc() && end == s.data() + s.size();
}

bool from_text(std::string_view s, float& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

bool from_text(std::string_view s, bool& v) {
    if (s == "true" || s == "1") return v = true, true;
    if (s == "false" || s == "0") return v = false, true;
    return false;
}

bool from_text(std::string_view s, std::string& v) {
    v = std::string(s);
    return true;
}

bool from_text(std::string_view s, Vec3& v) {
    float x, y, z;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
    // Reading into locals leaves v untouched on failure: "1 2" fills two numbers and returns
    // false.
    int n = std::sscanf(std::string(s).c_str(), "%f %f %f", &x, &y, &z);
    if (n != 3) return false;
    v = {x, y, z};
    return true;
}

}  // namespace gb
