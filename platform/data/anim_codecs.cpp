// Readers of "animation", "particles", "sound", "mask" and "distortion".
//
// Animation events are checked in the second phase of the load, once every
// script of the scene exists: each event's method must be bound by a script of
// the animated object, with an "arg" exactly when it takes an int. The check
// reaches the object through its own path, so an object with animation events
// needs a unique path in its file, like any referenced object.
#include <cmath>
#include <memory>
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/engine/animation.h"
#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

namespace gb {

void register_anim_codecs(ComponentCodecs& codecs);

namespace {

using nlohmann::json;

// Used in error texts. std::to_string writes six decimals, so trailing zeros go first and then a
// bare point: 0.5 becomes "0.500000" and "0.5 s", 10 becomes "10.000000", "10." and "10 s". The
// point stops the erase from eating zeros of the whole part.
std::string seconds(double t) {
    std::string v = std::to_string(t);
    v.erase(v.find_last_not_of('0') + 1);
    if (!v.empty() && v.back() == '.') v.pop_back();
    return v + " s";
}

bool property_from(const std::string& s, AnimProperty& out) {
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
        {"scale", AnimProperty::Scale},       {"picture", AnimProperty::Picture},
        {"color", AnimProperty::Color},       {"alpha", AnimProperty::Alpha},
        {"active", AnimProperty::Active}};
    for (auto& [name, p] : kNames)
        if (s == name) {
            out = p;
            return true;
        }
    return false;
}

// Reads the value of one key for `property`; `xy` tells whether a vector gave x and y only.
bool read_key_value(const json& v, AnimProperty property, AnimKey& key, bool& xy, const std::string& where,
                    DataContext& ctx) {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Scale: {
            // to_vec3 would take a single number and copy it to all three axes. That suits a scale
            // but not a position, so a number is refused here before to_vec3 sees it.
            if (property == AnimProperty::Position && v.is_number())
                return ctx.error(where, "expected [x, y] or [x, y, z]");
            if (!DataContext::to_vec3(v, key.vec))
                return ctx.error(where, property == AnimProperty::Scale
                                            ? "expected a number, [x, y] or [x, y, z]"
                                            : "expected [x, y] or [x, y, z]");
            // A bare scale number counts as x and y only, though to_vec3 fills z too. So 2 can
            // share a track with [1, 1] but not with [1, 1, 1], which read_track rejects as mixed.
            xy = !(v.is_array() && v.size() == 3);
            return true;
        }
        case AnimProperty::Rotation:
            if (!v.is_number()) return ctx.error(where, "expected degrees as a number");
            key.vec.x = v.get<float>();
            return true;
        case AnimProperty::Alpha:
            if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1)
                return ctx.error(where, "expected an alpha within 0..1");
            key.vec.x = v.get<float>();
            return true;
        case AnimProperty::Color:
            if (!DataContext::to_color(v, key.color))
                return ctx.error(where, "expected [r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\"");
            return true;
        case AnimProperty::Picture:
            // An empty name is refused here because note_asset would pass over it without an
            // error.
            if (!v.is_string() || v.get_ref<const std::string&>().empty())
                return ctx.error(where, "expected a picture's asset name");
            key.picture = v.get<std::string>();
            ctx.note_asset(where, key.picture, AssetKind::Picture);
            return true;
        case AnimProperty::Active:
            if (!v.is_boolean()) return ctx.error(where, "expected true or false");
            key.on = v.get<bool>();
            return true;
    }
    return false;
}

// Reads one track into `tr`. Faults that leave nothing to go on with, such as no property or no
// key list, return at once; the others clear `ok` and let the loop run on, so that one load
// reports more of them. The caller keeps the track only when this returns true.
bool read_track(const json& j, const std::string& at, DataContext& ctx, AnimTrack& tr) {
    if (!ctx.expect_object(j, at)) return false;
    bool ok = ctx.allow_only(j, at, {"path", "property", "keys"});
    tr.path = ctx.read_string(j, at, "path");
    if (!tr.path.empty() && (tr.path.front() == '/' || tr.path.back() == '/'))
        ok = ctx.error(at + ".path", "a child path has no leading or trailing '/'");
    std::string prop = ctx.read_string(j, at, "property");
    if (prop.empty()) return ctx.error(at + ".property", "a track needs a property");
    if (!property_from(prop, tr.property))
        return ctx.error(
            at + ".property",
            "unknown property \"" + prop + "\" (position, rotation, scale, picture, color, alpha, active)");
    auto keys = j.find("keys");
    // An empty list must fail: read_state takes keys.back() of each track it keeps.
    if (keys == j.end() || !keys->is_array() || keys->empty())
        return ctx.error(at + ".keys", "expected a non-empty list of [time, value]");
    bool any_xy = false, any_xyz = false;
    for (size_t k = 0; k < keys->size(); ++k) {
        const json& pair = (*keys)[k];
        std::string where = at + ".keys[" + std::to_string(k) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number()) {
            ok = ctx.error(where, "expected [time, value]");
            continue;
        }
        AnimKey key;
        key.time = pair[0].get<float>();
        if (key.time < 0) ok = ctx.error(where, "a key's time must be 0 or more");
        // Only a step back in time fails; equal times pass. Keys at 0, 0.5, 0.5 are accepted,
        // while 0, 0.5, 0.3 reports "0.3 s after 0.5 s".
        if (!tr.keys.empty() && key.time < tr.keys.back().time)
            ok = ctx.error(where, "keys are not in time order (" + seconds(key.time) + " after " +
                                      seconds(tr.keys.back().time) + ")");
        bool xy = false;
        if (!read_key_value(pair[1], tr.property, key, xy, where, ctx)) ok = false;
        (xy ? any_xy : any_xyz) = true;
        // Stored even when its time or value was refused, so that later keys still have a time to
        // be compared with. The failed track is dropped by read_state.
        tr.keys.push_back(std::move(key));
    }
    if ((tr.property == AnimProperty::Position || tr.property == AnimProperty::Scale) && any_xy && any_xyz)
        ok = ctx.error(at + ".keys", "give every key of a track the same components ([x, y] or [x, y, z])");
    tr.xy_only = any_xy && !any_xyz;
    return ok;
}

// [0.5, "Ding", 3] gives time 0.5, method "Ding", arg 3 and has_arg true; [0.5, "Ding"] gives arg
// 0 and has_arg false. The flag is needed because arg 0 alone can't tell a missing argument from a
// given 0.
bool read_event(const json& e, const std::string& where, DataContext& ctx, AnimEvent& ev, bool& has_arg) {
    if (!e.is_array() || e.size() < 2 || e.size() > 3 || !e[0].is_number() || !e[1].is_string() ||
        (e.size() == 3 && !e[2].is_number_integer()))
        return ctx.error(where, "expected [time, \"Method\"] or [time, \"Method\", int]");
    ev.time = e[0].get<float>();
    ev.method = e[1].get<std::string>();
    has_arg = e.size() == 3;
    ev.arg = 0;
    if (has_arg && !DataContext::to_int(e[2], ev.arg)) return ctx.error(where, "the event's int is out of range");
    if (ev.method.empty()) return ctx.error(where, "an event needs a method name");
    if (ev.time < 0) return ctx.error(where, "an event's time must be 0 or more");
    return true;
}

// One event method still to be checked once the scripts exist. It holds copies of the strings
// because the AnimEvent has moved into its state by then. `field` is the place a failure is
// reported at.
struct EventUse {
    std::string field;
    std::string method;
    bool has_arg;
};

// Reads one named state: tracks, then events, then the length, which needs the times of both. Each
// event's method is also added to `uses` for read_animation to check later. The state is usable
// only when this returns true; otherwise `s` may be half filled.
bool read_state(const std::string& name, const json& j, const std::string& at, DataContext& ctx, AnimState& s,
                std::vector<EventUse>& uses) {
    if (!ctx.expect_object(j, at)) return false;
    bool ok = ctx.allow_only(j, at, {"length", "loop", "tracks", "events"});
    s.name = name;
    s.loop = ctx.read_bool(j, at, "loop", false);
    if (auto t = j.find("tracks"); t != j.end()) {
        if (!t->is_array()) return ctx.error(at + ".tracks", "expected a list of tracks");
        for (size_t i = 0; i < t->size(); ++i) {
            AnimTrack tr;
            if (read_track((*t)[i], at + ".tracks[" + std::to_string(i) + "]", ctx, tr))
                s.tracks.push_back(std::move(tr));
            else
                ok = false;
        }
    }
    if (auto e = j.find("events"); e != j.end()) {
        if (!e->is_array()) return ctx.error(at + ".events", "expected a list of [time, \"Method\"]");
        for (size_t i = 0; i < e->size(); ++i) {
            std::string where = at + ".events[" + std::to_string(i) + "]";
            AnimEvent ev;
            bool has_arg = false;
            if (!read_event((*e)[i], where, ctx, ev, has_arg)) {
                ok = false;
                continue;
            }
            if (!s.events.empty() && ev.time < s.events.back().time)
                ok = ctx.error(where, "events are not in time order (" + seconds(ev.time) + " after " +
                                          seconds(s.events.back().time) + ")");
            // Copies the method name before the next line moves `ev` away. The entry stays in
            // `uses` even if the state is rejected, so its method is checked all the same.
            uses.push_back({where, ev.method, has_arg});
            s.events.push_back(std::move(ev));
        }
    }
    // Becomes the time of the latest key or event. keys.back() is enough for a track, as
    // read_track refuses one whose keys go back in time, but events out of order stay in the list,
    // so all of them are compared.
    float last = 0;
    for (auto& tr : s.tracks) last = std::max(last, tr.keys.back().time);
    for (auto& ev : s.events) last = std::max(last, ev.time);
    if (j.contains("length")) {
        // `last` is the fallback, so a length of the wrong type reports only that and not an
        // overrun as well.
        s.length = ctx.read_float(j, at, "length", last);
        if (s.length < 0) return ctx.error(at + ".length", "must be 0 or more");
        // A state may outlast its content but not cut it: with a last key at 1.5 s, a length of 2
        // passes and a length of 1 is an error.
        if (last > s.length)
            return ctx.error(at + ".length", "keys or events run to " + seconds(last) +
                                                 ", past the length of " + seconds(s.length));
    } else {
        s.length = last;
    }
    if (s.loop && s.length <= 0) return ctx.error(at + ".loop", "a looping state needs a length above 0");
    if (!ok) return false;
    if (std::string why = check_anim_state(s); !why.empty()) return ctx.error(at, why);
    return true;
}

// Every event method must be bound by a script of the animated object.
bool check_event_method(GameObject& obj, const EventUse& use, std::string& why) {
    const MethodInfo* found = nullptr;
    // The assignment inside the condition keeps the MethodInfo in `found` after the break, so the
    // first script that binds the name decides whether an int is expected. A script without a
    // class is passed over.
    for (auto* s : obj.get_all<Script>())
        if (const ScriptClass* c = s->script_class(); c && (found = c->method(use.method))) break;
    if (!found) {
        why = "no script on \"" + obj.path() + "\" has a method \"" + use.method + "\"";
        return false;
    }
    if (found->takes_int && !use.has_arg) {
        why = "method \"" + use.method + "\" takes an int; give the event a third value";
        return false;
    }
    if (!found->takes_int && use.has_arg) {
        why = "method \"" + use.method + "\" takes no argument; remove the event's third value";
        return false;
    }
    return true;
}

// "animation": {"default": "Idle", "speed": 1, "enabled": true, "states": {"Idle": {...}}}
bool read_animation(const json& j, GameObject& obj, DataContext& ctx) {
    bool ok = ctx.allow_only(j, "animation", {"default", "speed", "enabled", "states"});
    // Built apart and attached at the end, so a missing or empty "states" leaves the object
    // without an animation. After other faults it is still attached, with the states that could be
    // read.
    auto anim = std::make_shared<Animation>();
    anim->default_state = ctx.read_string(j, "animation", "default");
    anim->speed = ctx.read_float(j, "animation", "speed", 1);
    anim->set_enabled(ctx.read_bool(j, "animation", "enabled", true));
    if (anim->speed < 0) ok = ctx.error("animation.speed", "must be 0 or more");
    auto states = j.find("states");
    if (states == j.end() || !states->is_object() || states->empty())
        return ctx.error("animation.states", "expected an object of named states");
    std::vector<EventUse> uses;
    // nlohmann::json sorts object members by key, so the states are added in order of name and not
    // in that of the file.
    for (auto it = states->begin(); it != states->end(); ++it) {
        if (it.key().empty()) {
            ok = ctx.error("animation.states", "a state needs a non-empty name");
            continue;
        }
        AnimState s;
        if (!read_state(it.key(), *it, "animation.states." + it.key(), ctx, s, uses)) {
            ok = false;
            continue;
        }
        anim->add_state(std::move(s));
    }
    // Tested only when no fault was found before: a default whose state was rejected above would
    // otherwise be reported as missing too. An empty default passes.
    if (!anim->default_state.empty() && !anim->state(anim->default_state) && ok)
        ok = ctx.error("animation.default", "no state \"" + anim->default_state + "\"");
    // The check runs after this function has returned, so the lambda copies `use` and keeps a
    // plain pointer to the object, which has to stay alive until then. The object handed to the
    // lambda is ignored, since the path is this object's own.
    GameObject* self = &obj;
    for (auto& use : uses)
        ctx.resolve_later(use.field, ctx.object(), [self, use](GameObject*, std::string& why) {
            return check_event_method(*self, use, why);
        });
    obj.add_component(std::move(anim));
    return ok;
}

// "particles": {"rate": 10, "burst": 0, "duration": 0, "lifetime": 1, "speed": 1, "direction": 90,
//               "spread": 0, "radius": 0, "gravity": 0, "start_size": 0.2, "end_size": 0.2,
//               "start_color": "#ffffff", "end_color": "#ffffff00", "picture": "sparkle", "max": 200,
//               "play_on_start": false, "enabled": true}
bool read_particles(const json& j, GameObject& obj, DataContext& ctx) {
    const char* p = "particles";
    bool ok = ctx.allow_only(
        j, p,
        {"rate", "burst", "duration", "lifetime", "speed", "direction", "spread", "radius", "gravity",
         "start_size", "end_size", "start_color", "end_color", "picture", "max", "play_on_start", "enabled"});
    // The emitter is added first and its initial values serve as fallbacks below, so those
    // defaults are set in ParticleEmitter and not here. A faulty member still leaves an emitter on
    // the object.
    auto& e = obj.add<ParticleEmitter>();
    e.rate = ctx.read_float(j, p, "rate", e.rate);
    e.burst = ctx.read_int(j, p, "burst", e.burst);
    e.duration = ctx.read_float(j, p, "duration", e.duration);
    e.lifetime = ctx.read_float(j, p, "lifetime", e.lifetime);
    e.start_speed = ctx.read_float(j, p, "speed", e.start_speed);
    e.direction = ctx.read_float(j, p, "direction", e.direction);
    e.spread = ctx.read_float(j, p, "spread", e.spread);
    e.radius = ctx.read_float(j, p, "radius", e.radius);
    e.gravity = ctx.read_float(j, p, "gravity", e.gravity);
    e.start_size = ctx.read_float(j, p, "start_size", e.start_size);
    // Falls back on the start size just read, so this line must come after it: a start_size of 0.5
    // alone gives 0.5 at both ends.
    e.end_size = ctx.read_float(j, p, "end_size", e.start_size);
    e.start_color = ctx.read_color(j, p, "start_color", e.start_color);
    // The same rule for colours: a start_color of "#ff0000" alone gives the same opaque red at the
    // end, so there is no fade unless end_color asks for one.
    e.end_color = ctx.read_color(j, p, "end_color", e.start_color);
    e.picture = ctx.read_asset(j, p, "picture", AssetKind::Picture);
    e.max_particles = ctx.read_int(j, p, "max", e.max_particles);
    e.play_on_start = ctx.read_bool(j, p, "play_on_start", false);
    e.set_enabled(ctx.read_bool(j, p, "enabled", true));
    if (e.rate < 0) ok = ctx.error("particles.rate", "must be 0 or more");
    if (e.burst < 0) ok = ctx.error("particles.burst", "must be 0 or more");
    if (e.duration < 0) ok = ctx.error("particles.duration", "must be 0 (until stopped) or more");
    if (e.lifetime <= 0) ok = ctx.error("particles.lifetime", "must be above 0");
    if (e.spread < 0 || e.spread > 360) ok = ctx.error("particles.spread", "must be within 0..360 degrees");
    if (e.radius < 0) ok = ctx.error("particles.radius", "must be 0 or more");
    if (e.start_size < 0 || e.end_size < 0) ok = ctx.error("particles.start_size", "sizes must be 0 or more");
    // The max has to be valid before the burst is held against it. With a max of 20, a burst of 20
    // passes and 21 is an error.
    if (e.max_particles < 1 || e.max_particles > 10000)
        ok = ctx.error("particles.max", "must be within 1..10000");
    else if (e.burst > e.max_particles)
        ok = ctx.error("particles.burst", "a burst of " + std::to_string(e.burst) + " is more than max " +
                                              std::to_string(e.max_particles));
    return ok;
}

// "sound": {"clip": "click1" or "Sound/click1", "volume": 1, "loop": false, "play_on_start": false,
// "enabled": true}
bool read_sound(const json& j, GameObject& obj, DataContext& ctx) {
    bool ok = ctx.allow_only(j, "sound", {"clip", "volume", "loop", "play_on_start", "enabled"});
    auto& s = obj.add<SoundSource>();
    if (j.contains("clip")) {
        std::string given = ctx.read_string(j, "sound", "clip");
        std::string clip = sound_clip_from_path(given);
        // An empty result means no clip could be taken from the text. It is still set, but
        // note_asset drops empty names, so no nameless sound is listed.
        if (clip.empty())
            ok = ctx.error("sound.clip",
                           "\"" + given + "\" names no clip (expected \"name\" or \"Group/name\")");
        s.set_clip(clip);
        ctx.note_asset("sound.clip", clip, AssetKind::Sound);
    }
    float volume = ctx.read_float(j, "sound", "volume", 1);
    if (volume < 0 || volume > 1) ok = ctx.error("sound.volume", "must be within 0..1");
    s.set_volume(volume);
    s.loop = ctx.read_bool(j, "sound", "loop", false);
    s.play_on_start = ctx.read_bool(j, "sound", "play_on_start", false);
    s.set_enabled(ctx.read_bool(j, "sound", "enabled", true));
    return ok;
}

// "mask": {"picture": "stamp_round", "shape": "circle" | "box", "size": [1, 1], "range": [back, front],
// "enabled": true}
bool read_mask(const json& j, GameObject& obj, DataContext& ctx) {
    bool ok = ctx.allow_only(j, "mask", {"picture", "shape", "size", "range", "enabled"});
    auto& m = obj.add<PictureMask>();
    m.picture = ctx.read_asset(j, "mask", "picture", AssetKind::Picture);
    m.size = ctx.read_vec2(j, "mask", "size", m.size);
    m.set_enabled(ctx.read_bool(j, "mask", "enabled", true));
    std::string shape = ctx.read_string(j, "mask", "shape", "circle");
    if (shape == "circle")
        m.shape = MaskShape::Circle;
    else if (shape == "box")
        m.shape = MaskShape::Box;
    else
        ok = ctx.error("mask.shape", "expected \"circle\" or \"box\", found \"" + shape + "\"");
    if (m.size.x <= 0 || m.size.y <= 0) ok = ctx.error("mask.size", "both sides must be above 0");
    if (auto r = j.find("range"); r != j.end()) {
        if (!r->is_array() || r->size() != 2 || !(*r)[0].is_number_integer() || !(*r)[1].is_number_integer())
            return ctx.error("mask.range", "expected [back, front] drawing orders");
        m.custom_range = true;
        if (!DataContext::to_int((*r)[0], m.range_back) || !DataContext::to_int((*r)[1], m.range_front))
            return ctx.error("mask.range", "integer out of range");
        // Equal ends are allowed: [3, 3] passes, [5, 2] does not.
        if (m.range_back > m.range_front) ok = ctx.error("mask.range", "back must not be above front");
    }
    return ok;
}

// Reads one effect of the distortion. A missing member is no error and leaves the effect's initial
// values.
bool read_effect(const json& j, const char* key, DataContext& ctx, DistortionEffect& e) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::string at = std::string("distortion.") + key;
    if (!ctx.expect_object(*it, at)) return false;
    bool ok = ctx.allow_only(*it, at, {"on", "amplitude", "frequency", "speed"});
    // Once the member is there, a missing "on" means off, while the other three keep the effect's
    // own values when missing.
    e.on = ctx.read_bool(*it, at, "on", false);
    e.amplitude = ctx.read_float(*it, at, "amplitude", e.amplitude);
    e.frequency = ctx.read_float(*it, at, "frequency", e.frequency);
    e.speed = ctx.read_float(*it, at, "speed", e.speed);
    if (e.amplitude < 0 || e.amplitude > 1) ok = ctx.error(at + ".amplitude", "must be within 0..1");
    if (e.frequency < 0) ok = ctx.error(at + ".frequency", "must be 0 or more");
    return ok;
}

// "distortion": {"jelly": {"on": false, "amplitude": 0.05, "frequency": 1, "speed": 1}, "wave": {...},
// "enabled": true}
bool read_distortion(const json& j, GameObject& obj, DataContext& ctx) {
    bool ok = ctx.allow_only(j, "distortion", {"jelly", "wave", "enabled"});
    auto& d = obj.add<Distortion>();
    d.set_enabled(ctx.read_bool(j, "distortion", "enabled", true));
    // read_effect stands left of && so that it runs even when `ok` is already false; the other way
    // round, a fault in "jelly" would hide those in "wave".
    ok = read_effect(j, "jelly", ctx, d.jelly) && ok;
    ok = read_effect(j, "wave", ctx, d.wave) && ok;
    return ok;
}

}  // namespace

// Each name is the JSON member that the reader handles. ComponentCodecs::add throws on a name
// already taken, so this may run only once for one table.
void register_anim_codecs(ComponentCodecs& codecs) {
    codecs.add("animation", read_animation);
    codecs.add("particles", read_particles);
    codecs.add("sound", read_sound);
    codecs.add("mask", read_mask);
    codecs.add("distortion", read_distortion);
}

}  // namespace gb
