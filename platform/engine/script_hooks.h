#pragma once
// Hands an engine event to every script of an object that is running now.
#include <exception>
#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb {

// By index with a held reference: a handler may add or remove components.
// A throwing handler is reported against its script as `where`.
template <class F>
void tell_running_scripts(GameObject& obj, const char* where, F&& hook) {
    for (size_t i = 0; i < obj.components().size(); ++i) {
        std::shared_ptr<Component> c = obj.components()[i];
        auto* s = dynamic_cast<Script*>(c.get());
        if (!s || !s->active_and_enabled()) continue;
        try {
            hook(*s);
        } catch (const std::exception& e) {
            obj.world().report_script_error(*s, where, e.what());
        }
    }
}

}  // namespace gb
