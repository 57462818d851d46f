/*
 * Plays keyframed states on a game object and its children. on_attached() enrols the component
 * with the AnimationSystem, whose on_animate() calls advance() with the frame time; that moves the
 * clock, writes the pose through apply_pose() and sends due events to scripts. Scripts run from
 * inside these steps may replay, stop, disable or destroy the animation. So start() and stop()
 * raise generation_, and running code compares it with the value it saved before it goes on.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

constexpr double kTimeSlack = 1e-6;     // absorbs the rounding of summed frame times
constexpr int kMaxPassesPerFrame = 64;  // a huge frame on a short loop must not spin

// Pictures and on/off flags have no in-between values, so sample() holds the earlier key for them.
bool interpolated(AnimProperty p) {
    return p != AnimProperty::Picture && p != AnimProperty::Active;
}

// The key pair around `t` and the blend between them (0 when stepped or outside).
struct Sample {
    const AnimKey* a;
    const AnimKey* b;
    float u;
};

// Expects at least one key and keys in time order, which check_anim_state() enforces. With keys at
// 0, 1 and 3 s, t = 1.25 stops at the key at 1, the span is 2 and u is 0.125. Before the first key
// and after the last, that key holds alone.
Sample sample(const AnimTrack& tr, double t) {
    const auto& k = tr.keys;
    if (t <= k.front().time) return {&k.front(), &k.front(), 0};
    if (t >= k.back().time) return {&k.back(), &k.back(), 0};
    size_t i = 0;
    while (i + 1 < k.size() && k[i + 1].time <= t) ++i;
    const AnimKey& a = k[i];
    const AnimKey& b = k[i + 1];
    // Both pointers name the earlier key, so a stepped track changes exactly when the next key's
    // time is reached.
    if (!interpolated(tr.property)) return {&a, &a, 0};
    float span = b.time - a.time;
    float u = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
    return {&a, &b, u};
}

}  // namespace

const char* anim_property_name(AnimProperty p) {
    switch (p) {
        case AnimProperty::Position:
            return "position";
        case AnimProperty::Rotation:
            return "rotation";
        case AnimProperty::Scale:
            return "scale";
        case AnimProperty::Picture:
            return "picture";
        case AnimProperty::Color:
            return "color";
        case AnimProperty::Alpha:
            return "alpha";
        case AnimProperty::Active:
            return "active";
    }
    return "?";
}

// Returns the first problem found, or an empty string for a usable state. The playing code relies
// on these rules and does not test them again. Keys or events may share a time; only a step back
// is refused.
std::string check_anim_state(const AnimState& s) {
    auto secs = [](float t) {
        std::string v = std::to_string(t);
        // to_string gives six decimals: 1.500000 is trimmed to "1.5", and 2.000000 to "2." and
        // then "2".
        v.erase(v.find_last_not_of('0') + 1);
        if (!v.empty() && v.back() == '.') v.pop_back();
        return v + " s";
    };
    if (s.name.empty()) return "a state needs a name";
    // Written as a negated comparison so that NaN is refused too.
    if (!(s.length >= 0)) return "length must be 0 or more";
    // With a length of 0, advance() could never leave its loop, since time_ cannot fall below the
    // length.
    if (s.loop && s.length <= 0) return "a looping state needs a length above 0";
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        const AnimTrack& t = s.tracks[i];
        std::string at = "tracks[" + std::to_string(i) + "]: ";
        if (t.keys.empty()) return at + "a track needs at least one key";
        for (size_t k = 0; k < t.keys.size(); ++k) {
            float time = t.keys[k].time;
            if (!(time >= 0)) return at + "key times must be 0 or more";
            // The slack lets a key that misses the end by rounding alone still count as inside.
            if (time > s.length + kTimeSlack)
                return at + "key at " + secs(time) + " is past the state's length of " + secs(s.length);
            if (k > 0 && time < t.keys[k - 1].time)
                return at + "keys are not in time order (" + secs(time) + " after " +
                       secs(t.keys[k - 1].time) + ")";
        }
    }
    for (size_t i = 0; i < s.events.size(); ++i) {
        const AnimEvent& e = s.events[i];
        std::string at = "events[" + std::to_string(i) + "]: ";
        if (e.method.empty()) return at + "an event needs a method name";
        if (!(e.time >= 0) || e.time > s.length + kTimeSlack)
            return at + "event at " + secs(e.time) + " is outside the state's 0.." + secs(s.length);
        // fire_events_up_to() stops at the first event that is not yet due, so one out of order
        // would hold back those behind it.
        if (i > 0 && e.time < s.events[i - 1].time) return at + "events are not in time order";
    }
    return {};
}

// ---------------------------------------------------------------- definition

Animation::Animation(const Animation& other)
    : ComponentOf<Animation>(other),
      default_state(other.default_state),
      speed(other.speed),
      states_(other.states_) {}

// Adds a state or replaces the one of the same name, and throws invalid_argument when the state
// breaks a rule. The change is made on a new copy of the list: playing_ may still hold the old
// one, with current_ pointing into it, and copied components start out with the same list.
void Animation::add_state(AnimState s) {
    if (std::string why = check_anim_state(s); !why.empty())
        throw std::invalid_argument("animation state \"" + s.name + "\": " + why);
    auto next = std::make_shared<States>(states_ ? *states_ : States{});
    auto it = std::find_if(next->begin(), next->end(), [&](const AnimState& x) { return x.name == s.name; });
    if (it != next->end())
        *it = std::move(s);
    else
        next->push_back(std::move(s));
    states_ = std::move(next);
}

// The pointer leads into the list held by states_, so it outlasts the next add_state() only if
// something else holds that list, as playing_ does.
const AnimState* Animation::state(std::string_view name) const {
    if (!states_) return nullptr;
    for (const auto& s : *states_)
        if (s.name == name) return &s;
    return nullptr;
}

// ---------------------------------------------------------------- playing

void Animation::on_attached() {
    if (auto* sys = world().system<AnimationSystem>()) sys->track(*this);
}

// Remembers the key, not the message, so a problem that comes up each frame is printed once per
// component. The prefixes "state:", "method:", "path:" and "visual:" keep equal names of different
// kinds apart.
void Animation::warn_once(const std::string& key, const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    std::string on = owner() ? owner()->path() : std::string("?");
    std::cerr << "warning: animation on \"" << on << "\": " << message << "\n";
}

// Marks the animation as started even when the name is unknown, so sync_shown() will not start the
// default state afterwards. An unknown name also stops whatever was playing.
bool Animation::play(std::string_view name, bool from_start) {
    started_ = true;
    const AnimState* s = state(name);
    if (!s) {
        stop();
        warn_once("state:" + std::string(name), "no state \"" + std::string(name) + "\"; nothing plays");
        return false;
    }
    // Asking for the state that is already running leaves it undisturbed. The list is compared
    // too, so after add_state() the same name starts again with the new data.
    if (!from_start && current_ == s && !finished_ && playing_ == states_) return true;
    start(*s);
    return true;
}

void Animation::restart() {
    if (!current_name_.empty())
        play(current_name_, true);
    else if (!default_state.empty())
        play(default_state, true);
}

void Animation::stop() {
    // Tells an advance() or apply_pose() further up the call stack that its state is gone.
    ++generation_;
    current_ = nullptr;
    playing_.reset();
    current_name_.clear();
    time_ = 0;
    next_event_ = 0;
    passes_ = 0;
    finished_ = false;
}

// `s` must belong to the current states_ list, because playing_ takes hold of that list to keep
// current_ valid.
void Animation::start(const AnimState& s) {
    ++generation_;
    playing_ = states_;
    current_ = &s;
    if (current_name_ != s.name) current_name_ = s.name;
    time_ = 0;
    next_event_ = 0;
    passes_ = 0;
    finished_ = false;
    // Emptied at each start, so children and their visuals are looked up afresh the next time each
    // track is applied.
    targets_.assign(s.tracks.size(), Target{});
}

bool Animation::is_playing() const {
    return current_ && !finished_;
}

// Starts the default state the first time the owner is found active, and does so once: started_ is
// set before play() and also when there is no default.
void Animation::sync_shown() {
    if (started_ || !owner() || !owner()->active()) return;
    started_ = true;
    if (!default_state.empty()) play(default_state);
}

bool Animation::interrupted(uint64_t generation) const {
    return generation != generation_ || destroyed() || !enabled() || !owner() || !owner()->active();
}

bool Animation::fire_events_up_to(double t) {
    const uint64_t gen = generation_;
    while (current_ && next_event_ < current_->events.size() &&
           current_->events[next_event_].time <= t + kTimeSlack) {
        // The cursor moves on before the handler runs. If the handler starts a state, next_event_
        // goes back to 0, and raising it afterwards would skip that state's first event.
        const AnimEvent& e = current_->events[next_event_++];
        if (!send_event(e))
            warn_once("method:" + e.method, "no script binds the event method \"" + e.method + "\"");
        if (interrupted(gen)) return false;
    }
    return true;
}

bool Animation::send_event(const AnimEvent& e) {
    return owner()->world().deliver_message(*owner(), e.method, e.arg) > 0;
}

// Moves the clock and settles the frame. For a looping state of length 1 at 0.9 and a step of
// 0.25, time_ becomes 1.15: the events up to 1 are sent, time_ drops to 0.15, and the next turn
// poses at 0.15 and sends the events up to there.
void Animation::advance(double dt) {
    sync_shown();
    if (!current_ || finished_ || !enabled() || !owner() || !owner()->active()) return;
    auto keep = shared_from_this();  // handlers may destroy the object: both stay intact until we return
    auto keep_object = owner()->shared_from_this();
    const double len = current_->length;
    // A negative speed counts as 0, so time never runs backwards, which the forward-only event
    // cursor could not follow.
    time_ += dt * std::max(0.0f, speed);
    for (int pass = 0;; ++pass) {
        if (time_ + kTimeSlack < len) {
            apply_pose();
            fire_events_up_to(time_);
            return;
        }
        // A state that does not loop rests on its end pose, even when the frame overshot it.
        if (!current_->loop) {
            time_ = len;
            const uint64_t gen = generation_;
            apply_pose();
            // If a script has started another state by now, setting finished_ would end that one
            // instead.
            if (interrupted(gen) || !fire_events_up_to(len)) return;
            finished_ = true;
            ++passes_;
            return;
        }
        // A lap that falls wholly inside one frame still sends its events, but no pose is written
        // for it.
        if (!fire_events_up_to(len)) return;
        // A lap may end up to kTimeSlack early, which would leave a tiny negative time.
        time_ = std::max(0.0, time_ - len);
        next_event_ = 0;
        ++passes_;
        if (pass >= kMaxPassesPerFrame) time_ = 0;  // drop the rest of an absurd frame
    }
}

// Looks up what track `i` moves on first use and keeps it until the next start. An empty path
// means the owner itself.
Animation::Target& Animation::target_for(size_t i) {
    Target& t = targets_[i];
    if (t.resolved) return t;
    // Set before the search, so a missing child is not searched for again each frame.
    t.resolved = true;
    const AnimTrack& tr = current_->tracks[i];
    GameObject* obj = tr.path.empty() ? owner() : owner()->find_child(tr.path);
    if (!obj) {
        warn_once("path:" + tr.path, "no child \"" + tr.path + "\" to animate");
        return t;
    }
    t.object = obj->ref();
    AnimProperty p = tr.property;
    // Only these three properties need a visual. The first one found wins, in the order sprite,
    // image, text; a text has no picture, so it serves colour and alpha alone.
    if (p == AnimProperty::Picture || p == AnimProperty::Color || p == AnimProperty::Alpha) {
        if (auto s = obj->get_ref<Sprite>()) {
            t.visual = s, t.visual_kind = Visual::Sprite;
        } else if (auto im = obj->get_ref<UiImage>()) {
            t.visual = im, t.visual_kind = Visual::Image;
        } else if (auto tx = obj->get_ref<Text>(); tx && p != AnimProperty::Picture) {
            t.visual = tx, t.visual_kind = Visual::Text;
        } else {
            warn_once("visual:" + tr.path + ":" + anim_property_name(p),
                      std::string("\"") + obj->path() + "\" has no picture for a " + anim_property_name(p) +
                          " track");
        }
    }
    return targets_[i];
}

// Writes the tracks in list order, so the later of two tracks on the same value wins. Only a new
// start, a stop or destruction breaks off the pose; if a track merely deactivates the owner, the
// rest are still applied.
void Animation::apply_pose() {
    const uint64_t gen = generation_;
    for (size_t i = 0; current_ && i < current_->tracks.size(); ++i) {
        apply_track(current_->tracks[i], target_for(i));
        if (gen != generation_ || destroyed()) return;  // an activity change ran a script that replayed
    }
}

void Animation::apply_track(const AnimTrack& tr, Target& target) {
    GameObject* obj = target.object.get();
    // Empty when the child was not found, or is no longer there.
    if (!obj) return;
    Sample s = sample(tr, time_);
    switch (tr.property) {
        case AnimProperty::Position:
        case AnimProperty::Scale: {
            Vec3 v = lerp(s.a->vec, s.b->vec, s.u);
            Vec3 now = tr.property == AnimProperty::Position ? obj->position() : obj->scale();
            // Keeps the object's present depth, so such a track does not undo a z set elsewhere.
            if (tr.xy_only) v.z = now.z;
            if (tr.property == AnimProperty::Position)
                obj->set_position(v);
            else
                obj->set_scale(v);
            return;
        }
        case AnimProperty::Rotation:
            // The angle is blended as a plain number in vec.x, with no wrap: from 350 to 10 it
            // passes 180 halfway.
            obj->set_rotation(lerp(s.a->vec.x, s.b->vec.x, s.u));
            return;
        case AnimProperty::Active:
            // Nothing may use `tr` or `target` after this call: a script it runs can start another
            // state, which refills targets_ and may release the list that holds the track.
            obj->set_active(s.a->on);
            return;
        case AnimProperty::Picture:
        case AnimProperty::Color:
        case AnimProperty::Alpha:
            break;
    }
    Component* vis = target.visual.get();
    if (!vis) return;
    Color* color = nullptr;
    std::string* picture = nullptr;
    switch (target.visual_kind) {
        case Visual::Sprite:
            color = &static_cast<Sprite*>(vis)->color;
            picture = &static_cast<Sprite*>(vis)->picture;
            break;
        case Visual::Image:
            color = &static_cast<UiImage*>(vis)->color;
            picture = &static_cast<UiImage*>(vis)->picture;
            break;
        case Visual::Text:
            color = &static_cast<Text*>(vis)->color;
            break;
        case Visual::None:
            return;
    }
    if (tr.property == AnimProperty::Picture) {
        // `picture` stays null for a text, which has none.
        if (picture && *picture != s.a->picture) *picture = s.a->picture;
    } else if (tr.property == AnimProperty::Color) {
        *color = lerp(s.a->color, s.b->color, s.u);
    } else {
        // Changes the alpha alone. Listed after a colour track it overrides that track's alpha;
        // listed before it, the colour assignment replaces this value.
        color->a = lerp(s.a->vec.x, s.b->vec.x, s.u);
    }
}

// ---------------------------------------------------------------- system

void AnimationSystem::on_animate(World& world, double dt) {
    // Each animation applies its own speed to the same dt, inside advance().
    list_.update(world, [dt](Animation& a) { a.advance(dt); });
}

}  // namespace gb
