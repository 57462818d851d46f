/*
 * Runs timed changes of an object's position, scale, rotation, fill or colour, one step per frame.
 * The functions in the tween namespace turn a call into a TweenRequest; start() checks it, stores
 * it in a pooled record and returns a handle that finds the record by index and generation. Start
 * values are read only when the delay is over, so settings such as delay, speed and from() must be
 * made before then. Ending a tween just marks its record; collect() frees the slot at the edges of
 * the frame pass. Callbacks may therefore start, stop or replace tweens while the pass is still
 * walking the list.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

// The slack sequences use too: sixty steps of 1/60 s end a 1 s tween on the
// sixtieth frame despite the rounding of the summed steps. A looping leg no
// longer than this counts as zero.
constexpr double kTimeSlack = 1e-6;
constexpr uint8_t kXYZ = kChannelX | kChannelY | kChannelZ;

bool is_path(TweenProperty p) {
    return p == TweenProperty::WorldPath || p == TweenProperty::LocalPath;
}
bool is_jump(TweenProperty p) {
    return p == TweenProperty::WorldJump || p == TweenProperty::LocalJump;
}
bool is_angle_or_fill(TweenProperty p) {
    return p == TweenProperty::WorldRotation || p == TweenProperty::LocalRotation || p == TweenProperty::Fill;
}

TweenValue of(Vec3 v) {
    return {{v.x, v.y, v.z, 0}};
}
TweenValue of(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
TweenValue of(float f) {
    return {{f, 0, 0, 0}};
}
Vec3 vec(const TweenValue& t) {
    return {t.v[0], t.v[1], t.v[2]};
}
float clamp01(float f) {
    return std::clamp(f, 0.0f, 1.0f);
}
Color color_of(const TweenValue& t) {
    // Easing may overshoot its ends, so each component is brought back into 0..1 here.
    return {clamp01(t.v[0]), clamp01(t.v[1]), clamp01(t.v[2]), clamp01(t.v[3])};
}

// Bit i of channels selects component i. Base (1, 2, 3, 0) merged with (9, 0, 0, 0) on the first
// channel alone gives (9, 2, 3, 0).
TweenValue merge(TweenValue base, const TweenValue& v, uint8_t channels) {
    for (int i = 0; i < 4; ++i)
        if (channels & (1u << i)) base.v[i] = v.v[i];
    return base;
}

TweenValue lerp(const TweenValue& a, const TweenValue& b, float t) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return out;
}

// One hop of height 1 per unit of x, touching down at every whole number.
float hop(float x) {
    // The fraction restarts at each whole number: x = 1.25 gives f = 0.25 and height 0.75, x = 1.5
    // gives the peak of 1.
    float f = x - std::floor(x);
    return 4 * f * (1 - f);
}

}  // namespace

// One slot of the tween pool. Slots are reused, and the generation tells a handle to an earlier
// tween from one to the present tween. obj and comp are plain pointers; obj_life and comp_life
// decide whether they may still be read.
struct TweenSystem::Record {
    uint32_t generation = 0;
    bool live = false;  // in use and not ended
    bool started = false;
    bool paused = false;
    bool speed_based = false;
    bool reversed = false;  // from(): target -> present value
    TweenProperty property = TweenProperty::WorldPosition;
    uint8_t channels = kAllChannels;
    Ease ease = kDefaultEase;
    LoopMode loop = LoopMode::None;
    int legs = 1;  // -1: endless
    int legs_done = 0;
    GameObject* obj = nullptr;
    std::weak_ptr<GameObject> obj_life;
    Component* comp = nullptr;
    std::weak_ptr<Component> comp_life;
    double delay = 0;     // still to wait before the first leg
    double length = 0;    // the duration, or the speed when speed-based
    double leg_time = 0;  // fixed when the tween starts
    double t = 0;         // time into the current leg
    // begin() fills start and end; until then only target holds what was asked for, and a path
    // uses points instead.
    TweenValue target, start, end;
    float jump_height = 0;
    int jumps = 0;
    std::vector<Vec3> points;      // the path; [0] is the start, read when it starts
    std::vector<float> distances;  // along the path up to each point
    Callback complete, step;
};

void TweenSystem::Callback::clear() {
    fn = nullptr;
    script.reset();
    method.clear();
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// ---------------------------------------------------------------- handle

Tween& Tween::ease(Ease e) {
    // Allowed at any time, even mid-leg: the next value is computed with the new curve, which can
    // make the motion jump.
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) r->ease = e;
    return *this;
}

Tween& Tween::delay(double seconds) {
    auto* r = system_ ? system_->find(index_, generation_) : nullptr;
    if (!r) return *this;
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument("tween delay must be zero or more seconds");
    if (r->started) throw std::logic_error("tween delay set after the tween started");
    r->delay = seconds;
    return *this;
}

Tween& Tween::speed_based(bool on) {
    auto* r = system_ ? system_->find(index_, generation_) : nullptr;
    if (!r) return *this;
    if (r->started) throw std::logic_error("speed_based() set after the tween started");
    // The duration given at the start is read as a speed from here on, and begin() divides by it.
    if (on && r->length <= 0) throw std::invalid_argument("a speed-based tween needs a speed above zero");
    r->speed_based = on;
    return *this;
}

Tween& Tween::loop(LoopMode mode, int count) {
    auto* r = system_ ? system_->find(index_, generation_) : nullptr;
    if (!r) return *this;
    if (count == 0 || count < -1)
        throw std::invalid_argument("tween loop count must be -1 (endless) or a number of legs from 1");
    // Without a loop mode the count is checked but then ignored: the tween has one leg.
    int legs = mode == LoopMode::None ? 1 : count;
    double leg = r->started ? r->leg_time : (r->speed_based ? 1.0 : r->length);
    if (legs != 1 && leg <= kTimeSlack) {
        // The path can be read only while the object lives, so the message falls back to "?".
        std::string where = system_->target_alive(*r) ? r->obj->path() : std::string("?");
        // The tween is ended before the throw, so a caller that catches the exception is not left
        // with a single-leg tween running.
        r->live = false;
        system_->dirty_ = true;
        throw std::invalid_argument("a looping tween of zero length on \"" + where +
                                    "\" was rejected: it would loop forever within one frame");
    }
    r->loop = mode;
    r->legs = legs;
    return *this;
}

Tween& Tween::from() {
    auto* r = system_ ? system_->find(index_, generation_) : nullptr;
    if (!r) return *this;
    if (r->started) throw std::logic_error("from() set after the tween started");
    if (is_path(r->property)) throw std::invalid_argument("from() does not apply to a path");
    // Only noted here; begin() swaps the ends once it has read the present value.
    r->reversed = true;
    return *this;
}

namespace {

void set_method(Script& script, std::string_view method, std::weak_ptr<Script>& out_script,
                std::string& out_method) {
    // The lock fails for a script that no shared_ptr owns. The tween keeps a weak reference, so it
    // does not prolong the script's life.
    auto sp = std::dynamic_pointer_cast<Script>(script.weak_from_this().lock());
    if (!sp) throw std::invalid_argument("a tween call by name needs a script attached to an object");
    // A misspelt method is reported at once when the script has a class table. Without one the
    // check is skipped and a missing method shows up when invoke() makes the call.
    if (const ScriptClass* c = script.script_class(); c && !c->method(method))
        throw std::invalid_argument(std::string("tween call: ") + script.kind() + " has no method \"" +
                                    std::string(method) + "\"");
    out_script = sp;
    out_method.assign(method);
}

}  // namespace

Tween& Tween::on_complete(std::function<void()> fn) {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) {
        r->complete.clear();
        r->complete.fn = std::move(fn);
    }
    return *this;
}

Tween& Tween::on_complete(Script& script, std::string_view method) {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) {
        // Cleared first because invoke() prefers a stored function over a script method. If
        // set_method() then throws, the tween is left with no completion call.
        r->complete.clear();
        set_method(script, method, r->complete.script, r->complete.method);
    }
    return *this;
}

Tween& Tween::on_step(std::function<void()> fn) {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) {
        r->step.clear();
        r->step.fn = std::move(fn);
    }
    return *this;
}

Tween& Tween::on_step(Script& script, std::string_view method) {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) {
        r->step.clear();
        set_method(script, method, r->step.script, r->step.method);
    }
    return *this;
}

void Tween::pause() {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) r->paused = true;
}

void Tween::resume() {
    if (auto* r = system_ ? system_->find(index_, generation_) : nullptr) r->paused = false;
}

void Tween::stop(bool complete) {
    auto* r = system_ ? system_->find(index_, generation_) : nullptr;
    if (!r) return;
    if (complete) {
        system_->finish_now(*r);
    } else {
        // Only marked: the stop may come from a callback while advance() still uses the record, so
        // the slot is freed later by collect().
        r->live = false;
        system_->dirty_ = true;
    }
}

bool Tween::active() const {
    const auto* r = system_ ? static_cast<const TweenSystem*>(system_)->find(index_, generation_) : nullptr;
    // Reports false as soon as the target is gone, even before advance() has noticed and ended the
    // tween.
    return r && system_->target_alive(*r);
}

bool Tween::paused() const {
    const auto* r = system_ ? static_cast<const TweenSystem*>(system_)->find(index_, generation_) : nullptr;
    return r && r->paused;
}

// ---------------------------------------------------------------- system

TweenSystem::Record* TweenSystem::find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& r = records_[index];
    // An ended record is refused at once, before collect() raises its generation, so calls on its
    // handle do nothing.
    return r.live && r.generation == generation ? &r : nullptr;
}

const TweenSystem::Record* TweenSystem::find(uint32_t index, uint32_t generation) const {
    if (index >= records_.size()) return nullptr;
    const Record& r = records_[index];
    return r.live && r.generation == generation ? &r : nullptr;
}

bool TweenSystem::target_alive(const Record& r) const {
    // expired() first: once the memory is gone the raw pointers must not be read.
    if (r.obj_life.expired() || r.obj->destroyed()) return false;
    // Tweens of the object itself, such as position or scale, have no component to check.
    if (!r.comp) return true;
    // A component that lives on but has moved off the object ends the tween as well.
    return !r.comp_life.expired() && !r.comp->destroyed() && r.comp->owner() == r.obj;
}

// Every check comes before a slot is taken, so a throw from one of them leaves the pool as it was.
// Callbacks may call this while advance() or fire() holds a reference to a record, so growing
// records_ must not move existing records.
Tween TweenSystem::start(GameObject& object, Component* component, const TweenRequest& req) {
    if (object.destroyed())
        throw std::invalid_argument("cannot tween \"" + object.path() + "\": it was destroyed");
    if (!(req.duration >= 0) || !std::isfinite(req.duration))
        throw std::invalid_argument("tween duration must be zero or more seconds");
    if (component && (component->owner() != &object || component->destroyed()))
        throw std::invalid_argument(std::string("cannot tween a ") + component->kind() +
                                    " that is not on \"" + object.path() + "\"");
    // Zero hops is allowed and gives a flat move, since the hop height at 0 is 0.
    if (is_jump(req.property) && req.jumps < 0) throw std::invalid_argument("a jump needs zero or more hops");
    if (is_path(req.property) && req.path.empty()) throw std::invalid_argument("a tween path needs a point");
    std::weak_ptr<GameObject> obj_life = object.weak_from_this();
    std::weak_ptr<Component> comp_life = component ? component->weak_from_this() : std::weak_ptr<Component>{};
    if (obj_life.expired() || (component && comp_life.expired()))
        throw std::invalid_argument("cannot tween \"" + object.path() + "\": it is not owned by the world");

    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    // A fresh record, keeping the path storage of the slot's earlier tweens.
    std::vector<Vec3> points = std::move(r.points);
    std::vector<float> distances = std::move(r.distances);
    // The generation must survive the reset. Starting again from 0 would let handles of the slot's
    // earlier tweens match the new one.
    uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.points = std::move(points);
    r.distances = std::move(distances);
    r.points.clear();
    r.distances.clear();

    r.live = true;
    r.property = req.property;
    r.channels = req.channels;
    r.obj = &object;
    r.obj_life = std::move(obj_life);
    r.comp = component;
    r.comp_life = std::move(comp_life);
    r.length = req.duration;
    r.target = req.target;
    r.jump_height = req.jump_height;
    r.jumps = req.jumps;
    if (is_path(req.property)) {
        // Placeholder for the start point, which begin() overwrites with the object's position at
        // that time.
        r.points.push_back({});
        // The request only views the caller's points, so they are copied here; the caller's buffer
        // may be gone by the next frame.
        r.points.insert(r.points.end(), req.path.begin(), req.path.end());
    }
    order_.push_back(index);
    return Tween(this, index, generation);
}

void TweenSystem::on_animate(World&, double dt) {
    // Frees what was stopped since the last frame, before the count for this pass is taken.
    collect();
    // Tweens started by callbacks during this pass wait for the next frame.
    const size_t n = order_.size();
    // order_ is indexed afresh each round because a callback may append to it and move its
    // storage. Entries are removed only by collect(), so the first n stay in place during the
    // pass.
    for (size_t i = 0; i < n; ++i) advance(records_[order_[i]], dt);
    collect();
}

void TweenSystem::advance(Record& r, double dt) {
    if (!r.live) return;
    if (!target_alive(r)) {
        r.live = false;
        dirty_ = true;
        return;
    }
    if (r.paused) return;
    if (r.delay > 0) {
        r.delay -= dt;
        // Up to a microsecond of remaining delay counts as over, which absorbs rounding in the
        // summed frame times.
        if (r.delay > kTimeSlack) return;
        // Time beyond the delay goes into the first leg: 0.1 s left and a step of 0.25 s starts
        // the leg with 0.15 s.
        dt = std::max(0.0, -r.delay);
        r.delay = 0;
    }
    if (!r.started && !begin(r)) return;
    r.t += dt;
    for (;;) {
        // A zero-length leg fails this test and goes straight to its end, so the division below
        // never sees a leg time of 0.
        if (r.t + kTimeSlack < r.leg_time) {
            write(r, value_at(r, static_cast<float>(r.t / r.leg_time)));
            return;
        }
        // The surplus carries into the next leg. With legs of 0.5 s and t at 1.2, two legs end in
        // this frame, each with its step call, and the third begins at 0.2. The clamp covers a leg
        // that ended slightly early through the slack.
        r.t = std::max(0.0, r.t - r.leg_time);
        // legs_done is still the index of the leg that just ended, so it must be raised after this
        // write.
        write(r, leg_end(r, r.legs_done));
        ++r.legs_done;
        // An endless tween has legs at -1 and is never on its last leg.
        const bool last = r.legs >= 0 && r.legs_done >= r.legs;
        if (last) {
            r.live = false;  // ended before its calls: a stop from inside them changes nothing
            dirty_ = true;
        }
        const uint32_t generation = r.generation;
        fire(r, &Record::step);
        if (last) {
            // The step call may have destroyed the target, in which case completion is not
            // reported.
            if (target_alive(r)) fire(r, &Record::complete);
            return;
        }
        // The step call may have stopped, paused or destroyed what it runs on.
        if (!r.live || r.generation != generation || r.paused || !target_alive(r)) return;
    }
}

bool TweenSystem::begin(Record& r) {
    // Read now rather than in start(), so the tween sets out from wherever the object is after the
    // delay.
    const TweenValue now = read(r);
    if (is_path(r.property)) {
        r.points.front() = vec(now);
        r.distances.push_back(0);
        // Each entry is the length walked so far: points (0, 0), (3, 4) and (3, 10) give 0, 5 and
        // 11. value_at() searches this list.
        for (size_t i = 1; i < r.points.size(); ++i)
            r.distances.push_back(r.distances.back() + (r.points[i] - r.points[i - 1]).length());
        r.start = now;
        r.end = of(r.points.back());
    } else {
        // Channels the tween does not drive take the present value in both start and end, so they
        // add nothing to the motion.
        const TweenValue goal = merge(now, r.target, r.channels);
        r.start = r.reversed ? goal : now;
        r.end = r.reversed ? now : goal;
    }
    // With a speed the time follows from the way to go: 10 units at speed 4 take 2.5 s. Already
    // being at the target gives 0, which ends a single leg at once.
    r.leg_time = r.speed_based ? distance(r) / r.length : r.length;
    // Legs of no length would use up no time, and an endless loop in advance() would never return.
    if (r.legs != 1 && r.leg_time <= kTimeSlack) {
        r.live = false;
        dirty_ = true;
        fail("a looping tween of zero length on \"" + r.obj->path() +
             "\" was dropped: its target was already reached");
        return false;
    }
    r.started = true;
    return true;
}

// Jumps to the final value and fires completion without any step calls. A paused or still delayed
// tween is finished as well.
void TweenSystem::finish_now(Record& r) {
    if (!r.live) return;
    if (!target_alive(r)) {
        r.live = false;
        dirty_ = true;
        return;
    }
    if (!r.started) {
        r.delay = 0;
        // Without this a tween that has not started would have no end value to write.
        if (!begin(r)) return;
    }
    // A finite tween lands where its last leg would: two ping-pong legs finish back at the start,
    // three at the end. An endless one has no last leg, so the end of the current leg is used.
    write(r, leg_end(r, r.legs < 0 ? r.legs_done : r.legs - 1));
    // Ended before the call, so a stop from inside the completion callback finds no live tween and
    // cannot fire it again.
    r.live = false;
    dirty_ = true;
    fire(r, &Record::complete);
}

// The callback runs from a local, so that it may replace itself or stop its
// own tween while running; it goes back unless it was replaced.
void TweenSystem::fire(Record& r, Callback Record::*which) {
    Callback& slot = r.*which;
    if (!slot.set()) return;
    Callback cb = std::move(slot);
    // A moved-from function or string may still hold something. Clearing makes the test after the
    // call mean that the callback set a new one.
    slot.clear();
    const uint32_t generation = r.generation;
    invoke(cb, r);
    if (r.generation == generation && !slot.set()) slot = std::move(cb);
}

// Exceptions derived from std::exception are caught and reported here, so one failing callback
// does not break off the pass for the other tweens.
void TweenSystem::invoke(Callback& cb, const Record& r) {
    if (cb.fn) {
        try {
            cb.fn();
        } catch (const std::exception& e) {
            // The callback may have destroyed the object before throwing, so its path is read
            // through the weak reference.
            auto obj = r.obj_life.lock();
            fail("tween callback on \"" + (obj ? obj->path() : std::string("?")) + "\": " + e.what());
        }
        return;
    }
    // The locked pointer also keeps the script in memory if the called method drops its last other
    // owner.
    auto s = cb.script.lock();
    if (!s || s->destroyed() || !s->owner()) return;  // its script is gone: skipped
    try {
        if (!s->call(cb.method))
            s->world().report_script_error(*s, "tween", "no method \"" + cb.method + "\"");
    } catch (const std::exception& e) {
        s->world().report_script_error(*s, cb.method, e.what());
    }
}

void TweenSystem::fail(std::string message) {
    ++errors_;
    std::cerr << "tween error: " << message << "\n";
    // Moved last, since the line above still prints the message.
    last_error_ = std::move(message);
}

void TweenSystem::collect() {
    if (!dirty_) return;
    // Compacts the list in place and keeps the starting order: with slots 3, 5, 7 and 5 ended it
    // becomes 3, 7. The write position never passes the read position.
    size_t kept = 0;
    for (uint32_t index : order_) {
        Record& r = records_[index];
        if (r.live) {
            order_[kept++] = index;
            continue;
        }
        // Releases whatever the callbacks captured now, instead of when the slot is next used.
        r.complete.clear();
        r.step.clear();
        r.obj_life.reset();
        r.comp_life.reset();
        // From here on handles to the ended tween no longer match, even after the slot is taken
        // again.
        ++r.generation;
        free_.push_back(index);
    }
    order_.resize(kept);
    dirty_ = false;
}

// Reaches tweens on the object's components too, since their records hold the owning object.
// Tweens started later are not paused.
void TweenSystem::pause(const GameObject& obj) {
    for (uint32_t index : order_)
        if (Record& r = records_[index]; r.live && r.obj == &obj) r.paused = true;
}

void TweenSystem::resume(const GameObject& obj) {
    for (uint32_t index : order_)
        if (Record& r = records_[index]; r.live && r.obj == &obj) r.paused = false;
}

void TweenSystem::stop(const GameObject& obj, bool complete) {
    // Tweens that completion calls start on the object keep running.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Record& r = records_[order_[i]];
        if (!r.live || r.obj != &obj) continue;
        if (complete) {
            finish_now(r);
        } else {
            r.live = false;
            dirty_ = true;
        }
    }
}

// Paused and delayed tweens count as well; one whose component is gone does not.
bool TweenSystem::is_tweening(const GameObject& obj) const {
    for (uint32_t index : order_)
        if (const Record& r = records_[index]; r.live && r.obj == &obj && target_alive(r)) return true;
    return false;
}

size_t TweenSystem::active_count() const {
    size_t n = 0;
    for (uint32_t index : order_)
        if (const Record& r = records_[index]; r.live && target_alive(r)) ++n;
    return n;
}

// ---------------------------------------------------------------- values

TweenValue TweenSystem::read(const Record& r) const {
    switch (r.property) {
        case TweenProperty::WorldPosition:
        case TweenProperty::WorldJump:
        case TweenProperty::WorldPath:
            return of(r.obj->world_position());
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalJump:
        case TweenProperty::LocalPath:
            return of(r.obj->position());
        case TweenProperty::LocalScale:
            return of(r.obj->scale());
        case TweenProperty::WorldRotation:
            return of(r.obj->world_rotation());
        case TweenProperty::LocalRotation:
            return of(r.obj->rotation());
        case TweenProperty::Fill:
            return of(static_cast<const UiImage*>(r.comp)->fill_amount);
        case TweenProperty::SpriteColor:
            return of(static_cast<const Sprite*>(r.comp)->color);
        case TweenProperty::ImageColor:
            return of(static_cast<const UiImage*>(r.comp)->color);
        case TweenProperty::TextColor:
            return of(static_cast<const Text*>(r.comp)->color);
    }
    return {};
}

// Channels outside the mask are taken from the target at each write, not from the start. A move_x
// and a move_y can therefore run on one object together without undoing each other.
void TweenSystem::write(Record& r, const TweenValue& v) {
    // Vectors written whole skip reading the present value.
    auto full = [&] { return (r.channels & kXYZ) == kXYZ ? v : merge(read(r), v, r.channels); };
    switch (r.property) {
        case TweenProperty::WorldPosition:
        case TweenProperty::WorldJump:
        case TweenProperty::WorldPath:
            r.obj->set_world_position(vec(full()));
            return;
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalJump:
        case TweenProperty::LocalPath:
            r.obj->set_position(vec(full()));
            return;
        case TweenProperty::LocalScale:
            r.obj->set_scale(vec(full()));
            return;
        case TweenProperty::WorldRotation:
            // Rotation and fill are single numbers, so the channel mask plays no part.
            r.obj->set_world_rotation(v.v[0]);
            return;
        case TweenProperty::LocalRotation:
            r.obj->set_rotation(v.v[0]);
            return;
        case TweenProperty::Fill:
            // An overshooting ease would otherwise leave the 0..1 range.
            static_cast<UiImage*>(r.comp)->fill_amount = clamp01(v.v[0]);
            return;
        case TweenProperty::SpriteColor:
            // Merging before the clamp lets an alpha tween leave red, green and blue to whatever
            // else changes them.
            static_cast<Sprite*>(r.comp)->color = color_of(merge(read(r), v, r.channels));
            return;
        case TweenProperty::ImageColor:
            static_cast<UiImage*>(r.comp)->color = color_of(merge(read(r), v, r.channels));
            return;
        case TweenProperty::TextColor:
            static_cast<Text*>(r.comp)->color = color_of(merge(read(r), v, r.channels));
            return;
    }
}

TweenValue TweenSystem::value_at(const Record& r, float u) const {
    const bool back = r.loop == LoopMode::PingPong && r.legs_done % 2 == 1;
    // A returning leg runs the clock backwards, so it retraces the same eased curve: a quarter
    // into it is time 0.75 of the outward leg.
    const float time = back ? 1 - u : u;
    const float e = gb::ease(r.ease, time);
    if (is_path(r.property)) {
        // Overshoot is cut off here because there is no path beyond its two ends.
        const float along = std::clamp(e, 0.0f, 1.0f) * r.distances.back();
        // With distances 0, 5, 11 and along at 8, k is 2 and the point lies (8 - 5) / 6, half way,
        // between points 1 and 2. Since distances[0] is 0, k is at least 1, and repeated points
        // are stepped over.
        auto it = std::upper_bound(r.distances.begin(), r.distances.end(), along);
        size_t k = static_cast<size_t>(it - r.distances.begin());  // first point beyond `along`
        // Exactly at the full length no entry lies beyond, and the last point is the answer.
        if (k >= r.points.size()) return of(r.points.back());
        const float seg = r.distances[k] - r.distances[k - 1];
        return of(
            gb::lerp(r.points[k - 1], r.points[k], seg > 0 ? (along - r.distances[k - 1]) / seg : 1.0f));
    }
    TweenValue out = lerp(r.start, r.end, e);
    // Hops follow plain time while the ground motion follows the ease, so all hops last equally
    // long. With two jumps, time 0.25 is the top of the first. Whole numbers of hops give 0 at
    // both ends, so the landing matches leg_end().
    if (is_jump(r.property)) out.v[1] += r.jump_height * hop(time * static_cast<float>(r.jumps));
    return out;
}

// Odd ping-pong legs, counted from 0, finish at the start value; every other leg finishes at the
// end value.
TweenValue TweenSystem::leg_end(const Record& r, int leg) const {
    const bool back = r.loop == LoopMode::PingPong && leg % 2 == 1;
    return back ? r.start : r.end;
}

// The way a speed-based tween has to cover. Only driven channels count, so a move by 3 in x and 4
// in y measures 5. The height of a jump is not included.
double TweenSystem::distance(const Record& r) const {
    if (is_path(r.property)) return r.distances.back();
    if (is_angle_or_fill(r.property)) return std::fabs(r.end.v[0] - r.start.v[0]);
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        if (r.channels & (1u << i)) {
            double d = r.end.v[i] - r.start.v[i];
            sum += d * d;
        }
    return std::sqrt(sum);
}

// ---------------------------------------------------------------- script calls

namespace tween {

// Every function of this namespace goes through here, so pausing, stopping or querying also throws
// in a world without the system.
TweenSystem& system_of(GameObject& obj) {
    auto* s = obj.world().system<TweenSystem>();
    if (!s)
        throw std::logic_error("cannot tween \"" + obj.path() +
                               "\": its world has no TweenSystem (add one with World::add_system)");
    return *s;
}

namespace {

Tween on_object(GameObject& obj, TweenProperty p, TweenValue target, uint8_t channels, double duration) {
    TweenRequest req;
    req.property = p;
    req.channels = channels;
    req.target = target;
    req.duration = duration;
    return system_of(obj).start(obj, nullptr, req);
}

Tween on_component(Component& c, TweenProperty p, TweenValue target, uint8_t channels, double duration) {
    GameObject* obj = c.owner();
    // Checked before the owner is used to find the system; start() then confirms that the
    // component belongs to that object.
    if (!obj)
        throw std::invalid_argument(std::string("cannot tween a ") + c.kind() + " that is on no object");
    TweenRequest req;
    req.property = p;
    req.channels = channels;
    req.target = target;
    req.duration = duration;
    return system_of(*obj).start(*obj, &c, req);
}

Tween jump_on(GameObject& obj, TweenProperty p, Vec3 target, float height, int jumps, double duration) {
    TweenRequest req;
    req.property = p;
    req.channels = kXYZ;
    req.target = of(target);
    req.duration = duration;
    req.jump_height = height;
    req.jumps = jumps;
    return system_of(obj).start(obj, nullptr, req);
}

Tween path_on(GameObject& obj, TweenProperty p, std::span<const Vec3> points, double duration) {
    // No target is set: begin() takes the end value from the last point.
    TweenRequest req;
    req.property = p;
    req.channels = kXYZ;
    req.duration = duration;
    req.path = points;
    return system_of(obj).start(obj, nullptr, req);
}

}  // namespace

Tween move(GameObject& obj, Vec3 target, double duration) {
    return on_object(obj, TweenProperty::WorldPosition, of(target), kXYZ, duration);
}
Tween move_local(GameObject& obj, Vec3 target, double duration) {
    return on_object(obj, TweenProperty::LocalPosition, of(target), kXYZ, duration);
}
Tween move_x(GameObject& obj, float x, double duration) {
    // The zeros only fill the vector. The channel mask keeps y and z from being written, as in the
    // other single-axis calls.
    return on_object(obj, TweenProperty::WorldPosition, of(Vec3{x, 0, 0}), kChannelX, duration);
}
Tween move_y(GameObject& obj, float y, double duration) {
    return on_object(obj, TweenProperty::WorldPosition, of(Vec3{0, y, 0}), kChannelY, duration);
}
Tween move_z(GameObject& obj, float z, double duration) {
    return on_object(obj, TweenProperty::WorldPosition, of(Vec3{0, 0, z}), kChannelZ, duration);
}
Tween move_local_x(GameObject& obj, float x, double duration) {
    return on_object(obj, TweenProperty::LocalPosition, of(Vec3{x, 0, 0}), kChannelX, duration);
}
Tween move_local_y(GameObject& obj, float y, double duration) {
    return on_object(obj, TweenProperty::LocalPosition, of(Vec3{0, y, 0}), kChannelY, duration);
}
Tween move_local_z(GameObject& obj, float z, double duration) {
    return on_object(obj, TweenProperty::LocalPosition, of(Vec3{0, 0, z}), kChannelZ, duration);
}

Tween scale(GameObject& obj, Vec3 target, double duration) {
    return on_object(obj, TweenProperty::LocalScale, of(target), kXYZ, duration);
}
Tween scale(GameObject& obj, Vec2 target, double duration) {
    // The z scale is left as it is, unlike in the overload with one number, which drives all three
    // axes.
    return on_object(obj, TweenProperty::LocalScale, of(Vec3{target.x, target.y, 0}), kChannelX | kChannelY,
                     duration);
}
Tween scale(GameObject& obj, float target, double duration) {
    return on_object(obj, TweenProperty::LocalScale, of(Vec3{target, target, target}), kXYZ, duration);
}
Tween scale_x(GameObject& obj, float x, double duration) {
    return on_object(obj, TweenProperty::LocalScale, of(Vec3{x, 0, 0}), kChannelX, duration);
}
Tween scale_y(GameObject& obj, float y, double duration) {
    return on_object(obj, TweenProperty::LocalScale, of(Vec3{0, y, 0}), kChannelY, duration);
}

Tween rotate(GameObject& obj, float degrees, double duration) {
    // Degrees are interpolated as plain numbers with no search for the shorter way: from 350 to 10
    // the object turns back through 340 degrees.
    return on_object(obj, TweenProperty::WorldRotation, of(degrees), kChannelX, duration);
}
Tween rotate_local(GameObject& obj, float degrees, double duration) {
    return on_object(obj, TweenProperty::LocalRotation, of(degrees), kChannelX, duration);
}

Tween fill(UiImage& image, float amount, double duration) {
    return on_component(image, TweenProperty::Fill, of(amount), kChannelX, duration);
}

Tween color(Sprite& sprite, Color target, double duration) {
    return on_component(sprite, TweenProperty::SpriteColor, of(target), kAllChannels, duration);
}
Tween color(UiImage& image, Color target, double duration) {
    return on_component(image, TweenProperty::ImageColor, of(target), kAllChannels, duration);
}
Tween color(Text& text, Color target, double duration) {
    return on_component(text, TweenProperty::TextColor, of(target), kAllChannels, duration);
}
Tween alpha(Sprite& sprite, float a, double duration) {
    // The black is never applied, because only the alpha channel is driven.
    return on_component(sprite, TweenProperty::SpriteColor, of(Color{0, 0, 0, a}), kChannelW, duration);
}
Tween alpha(UiImage& image, float a, double duration) {
    return on_component(image, TweenProperty::ImageColor, of(Color{0, 0, 0, a}), kChannelW, duration);
}
Tween alpha(Text& text, float a, double duration) {
    return on_component(text, TweenProperty::TextColor, of(Color{0, 0, 0, a}), kChannelW, duration);
}

Tween jump(GameObject& obj, Vec3 target, float height, int jumps, double duration) {
    // The target is the landing point of the last hop; the height is added to y on top of the
    // straight way there.
    return jump_on(obj, TweenProperty::WorldJump, target, height, jumps, duration);
}
Tween jump_local(GameObject& obj, Vec3 target, float height, int jumps, double duration) {
    return jump_on(obj, TweenProperty::LocalJump, target, height, jumps, duration);
}

Tween path(GameObject& obj, std::span<const Vec3> points, double duration) {
    // The first point given is a destination, not the start: the object first travels to it from
    // where it is.
    return path_on(obj, TweenProperty::WorldPath, points, duration);
}
Tween path(GameObject& obj, std::initializer_list<Vec3> points, double duration) {
    // The list's storage may end with the caller's statement, which is enough because start()
    // copies the points.
    return path_on(obj, TweenProperty::WorldPath, {points.begin(), points.size()}, duration);
}
Tween path_local(GameObject& obj, std::span<const Vec3> points, double duration) {
    return path_on(obj, TweenProperty::LocalPath, points, duration);
}
Tween path_local(GameObject& obj, std::initializer_list<Vec3> points, double duration) {
    return path_on(obj, TweenProperty::LocalPath, {points.begin(), points.size()}, duration);
}

void pause(GameObject& obj) {
    system_of(obj).pause(obj);
}
void resume(GameObject& obj) {
    system_of(obj).resume(obj);
}
void stop(GameObject& obj, bool complete) {
    // With complete set, the completion callbacks run inside this call, before it returns.
    system_of(obj).stop(obj, complete);
}
bool is_tweening(GameObject& obj) {
    return system_of(obj).is_tweening(obj);
}

}  // namespace tween
}  // namespace gb
