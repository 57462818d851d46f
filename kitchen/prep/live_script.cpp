/*
 * Finds a running script by its class name and reads an object out of one of its described fields.
 * Both work from the registered class data, and both give an empty result when a lookup fails, so
 * callers have to check it.
 */
#include "kitchen/prep/live_script.h"

#include <variant>

#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace kitchen {

gb::Script* find_live_script(gb::World& world, std::string_view class_name) {
    const gb::ScriptClass* cls = world.registry().find(class_name);
    if (!cls) return nullptr;
    gb::Script* found = nullptr;
    world.visit_active([&](gb::GameObject& obj) {
        for (auto& c : obj.components()) {
            auto* s = dynamic_cast<gb::Script*>(c.get());
            // The class entry itself is compared, so a script of a class derived from the named
            // one does not match.
            if (s && !s->destroyed() && s->script_class() == cls) {
                found = s;
                return false;
            }
        }
        return true;
    });
    return found;
}

gb::Ref<gb::GameObject> object_field(const gb::Script& script, std::string_view field) {
    const gb::ScriptClass* cls = script.script_class();
    const gb::FieldInfo* f = cls ? cls->field(field) : nullptr;
    // A component field reads back as the object that carries the component.
    if (!f || f->list || (f->kind != gb::FieldKind::Object && f->kind != gb::FieldKind::Component)) return {};
    gb::FieldValue v = f->get(script);
    if (v.items.empty()) return {};
    // A value of another type makes get_if return null, which ends as an empty handle and not an
    // exception.
    auto* ref = std::get_if<gb::Ref<gb::GameObject>>(&v.items.front());
    return ref ? *ref : gb::Ref<gb::GameObject>{};
}

}  // namespace kitchen
