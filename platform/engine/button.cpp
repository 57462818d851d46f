/*
 * Delivers a click to the first script on the target that binds the method and passes the optional
 * class filter, looked up afresh on each click.
 */
#include "platform/engine/button.h"

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb {

Script* Button::receiver() const {
    GameObject* t = target.get();
    if (!t) return nullptr;
    for (auto* s : t->get_all<Script>()) {
        const ScriptClass* c = s->script_class();
        if (!c || !c->method(method)) continue;
        if (!script_class.empty() && c->name != script_class) continue;
        return s;
    }
    return nullptr;
}

bool Button::click() {
    Script* s = receiver();
    if (!s) return false;
    try {
        s->call(method, arg);
    } catch (const std::exception& e) {
        s->world().report_script_error(*s, method, e.what());
    }
    // True means a script received the click, even when its handler threw and the error was
    // reported.
    return true;
}

}  // namespace gb
