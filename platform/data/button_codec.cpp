#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/data/engine_codecs.h"
#include "platform/engine/button.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"

namespace gb {

// "button": {"target": "path", "method": "Name", "arg": 1, "script": "Class", "interactable": true}
void register_button_codec(ComponentCodecs& codecs) {
    codecs.add("button", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        ctx.allow_only(j, "button", {"target", "method", "arg", "script", "interactable"});
        auto b = std::make_shared<Button>();
        b->method = ctx.read_string(j, "button", "method");
        b->script_class = ctx.read_string(j, "button", "script");
        b->has_arg = j.contains("arg");
        b->arg = ctx.read_int(j, "button", "arg", 0);
        b->interactable = ctx.read_bool(j, "button", "interactable", true);
        if (b->method.empty()) return ctx.error("button.method", "a button needs a method to call");
        std::string target = ctx.read_string(j, "button", "target");
        if (target.empty()) return ctx.error("button.target", "a button needs a target object path");
        Button* raw = b.get();
        ctx.resolve_later("button.target", target, [raw](GameObject* o, std::string& why) {
            if (!o) return true;
            raw->target = o->ref();
            if (!raw->receiver()) {
                why = "no script on \"" + o->path() + "\"" +
                      (raw->script_class.empty() ? "" : " of class \"" + raw->script_class + "\"") +
                      " has a method \"" + raw->method + "\"";
                return false;
            }
            const MethodInfo* m = raw->receiver()->script_class()->method(raw->method);
            if (m->takes_int && !raw->has_arg) {
                why = "method \"" + raw->method + "\" takes an int; give the button an \"arg\"";
                return false;
            }
            if (!m->takes_int && raw->has_arg) {
                why = "method \"" + raw->method + "\" takes no argument; remove the button's \"arg\"";
                return false;
            }
            return true;
        });
        obj.add_component(std::move(b));
        return true;
    });
}

void register_engine_codecs(ComponentCodecs& codecs) {
    register_button_codec(codecs);
    register_visual_codecs(codecs);
    register_anim_codecs(codecs);
    register_touch_codecs(codecs);
}

}  // namespace gb
