/*
 * Reads the "button" member and registers the engine's component readers. A button is read in two
 * steps: its fields are taken and the Button attached at once, while the target path is queued
 * with resolve_later, since the target object and its scripts may not exist yet. When the path is
 * resolved, the target is stored and the button's argument is checked against the method of the
 * script that receives the call.
 */
#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/data/engine_codecs.h"
#include "platform/engine/button.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"

namespace gb {

// "button": {"target": "path", "method": "Name", "arg": 1, "script": "Class", "interactable": true, "enabled": true}
void register_button_codec(ComponentCodecs& codecs) {
    codecs.add("button", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        ctx.allow_only(j, "button", {"target", "method", "arg", "script", "interactable", "enabled"});
        auto b = std::make_shared<Button>();
        b->method = ctx.read_string(j, "button", "method");
        b->script_class = ctx.read_string(j, "button", "script");
        // Kept apart from arg, which is 0 both when missing and when given as 0.
        b->has_arg = j.contains("arg");
        b->arg = ctx.read_int(j, "button", "arg", 0);
        b->interactable = ctx.read_bool(j, "button", "interactable", true);
        b->set_enabled(ctx.read_bool(j, "button", "enabled", true));
        if (b->method.empty()) return ctx.error("button.method", "a button needs a method to call");
        std::string target = ctx.read_string(j, "button", "target");
        if (target.empty()) return ctx.error("button.target", "a button needs a target object path");
        // Stays valid after the move below, as the object then owns the button.
        Button* raw = b.get();
        // A wrong method or argument is reported at its own member; the context outlives the resolve.
        DataContext* c = &ctx;
        // Built now, because where() names the object being read, and that may be another one by
        // the time the lambda runs.
        std::string method_where = ctx.where("button.method"), arg_where = ctx.where("button.arg");
        ctx.resolve_later(
            "button.target", target, [raw, c, method_where, arg_where](GameObject* o, std::string&) {
                if (!o) return true;
                raw->target = o->ref();
                Script* receiver = raw->receiver();
                if (!receiver) {
                    c->errors_push(
                        method_where + ": no script on \"" + o->path() + "\"" +
                        (raw->script_class.empty() ? "" : " of class \"" + raw->script_class + "\"") +
                        " has a method \"" + raw->method + "\"");
                    return true;
                }
                // Relies on receiver() returning only a script whose class binds the method.
                const MethodInfo* m = receiver->script_class()->method(raw->method);
                if (m->takes_int && !raw->has_arg)
                    c->errors_push(arg_where + ": method \"" + raw->method +
                                   "\" takes an int; give the button an \"arg\"");
                if (!m->takes_int && raw->has_arg)
                    c->errors_push(arg_where + ": method \"" + raw->method +
                                   "\" takes no argument; remove the button's \"arg\"");
                return true;
            });
        obj.add_component(std::move(b));
        return true;
    });
}

// Runs once per table, since ComponentCodecs::add throws on a repeated name.
void register_engine_codecs(ComponentCodecs& codecs) {
    register_button_codec(codecs);
    register_visual_codecs(codecs);
    register_anim_codecs(codecs);
    register_touch_codecs(codecs);
}

}  // namespace gb
