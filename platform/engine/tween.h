#pragma once
// Tweens: one property of an object carried from its present value to a
// target over time, advanced by TweenSystem in the frame's animation step.
//
//   gb::tween::move_local(*star, {0, -50, 0}, 0.2).ease(gb::Ease::Linear)
//       .on_complete(*this, "StarLanded");
//   gb::tween::scale(prop, gb::Vec2{1.1f, 1.1f}, 0.5).ease(gb::Ease::OutElastic)
//       .loop(gb::LoopMode::PingPong);
//
// The rules scripts rely on:
// - Start values are read when a tween starts: in the first animation step
//   after its delay has run out, not when it is made. A tween made during a
//   frame's script calls takes that frame's time step already; one made by
//   a tween's own callback waits for the next frame.
// - Several tweens may drive the same property of the same object at once;
//   none replaces another. All of them run, in the order they were made, so
//   the one made last writes last in the frame and its value is what shows.
//   (The splash logo runs two tweens per step and only the first one makes
//   the completion call.) To replace a tween, stop it or the object's tweens
//   first.
// - Tweens run whether their object is shown or hidden.
// - Easing defaults to kDefaultEase. On a back-and-forth loop the return leg
//   retraces the way out: the curve is mirrored in time.
// - Loop counts count legs: `count` is the number of times the tween runs
//   from one end to the other in total, so 1 plays once, 2 is there and back
//   (PingPong) or two runs from the start (Restart); -1 is endless. The delay
//   comes once, before the first leg. on_step is called after every leg,
//   on_complete after the last one (never for an endless loop), each right
//   after the leg's end value has been set exactly.
// - speed_based() reads the duration as a speed, per second: world or local
//   units for moves, jumps (the straight line) and paths (along the path),
//   scale units, degrees, fill fraction, colour channels (straight line in
//   RGBA). The leg time is fixed when the tween starts.
// - A looping tween must have a leg longer than zero: loop() on a tween of
//   zero duration throws std::invalid_argument, and a speed-based loop that
//   finds its target already reached is dropped when it starts and counted
//   in TweenSystem::errors().
// - Rotations are about z (the engine's only axis) in degrees, interpolated
//   as plain numbers: a turn to -1080 spins three times.
// - Fill amounts and colour channels are kept within 0..1.
// - A tween whose object or component is destroyed ends silently: no
//   callback, and its callables are freed by the end of the next animation step.
// - pause() holds the value and the time left; resume() goes on from there.
//   stop() leaves the value as it is and calls nothing; stop(true) sets the
//   end value of the last leg (of the leg under way when endless) and makes
//   the completion call, at once. Stopping an object's tweens leaves alone
//   the tweens that those completion calls start.
// - Errors thrown by a call by name (completion or step) are reported
//   through World::report_script_error; those of a callable are counted in
//   TweenSystem::errors() and printed. A call by name whose script is gone
//   is skipped.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class Component;
class GameObject;
class Script;
class Sprite;
class Text;
class UiImage;

enum class LoopMode { None, Restart, PingPong };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

class TweenSystem;

// A handle to one tween and the builder of its settings. Copies refer to the
// same tween; once the tween has ended, every call is a no-op and active()
// reads false. Settings marked "before start" throw std::logic_error when the
// tween has already begun (they are meant to follow its creation directly).
class Tween {
public:
    Tween() = default;

    Tween& ease(Ease e);
    Tween& delay(double seconds);        // before start; seconds >= 0
    Tween& speed_based(bool on = true);  // before start
    Tween& loop(LoopMode mode, int count = -1);
    // Plays from the target back to the present value (before start).
    Tween& from();
    // Replaces any earlier completion call.
    Tween& on_complete(std::function<void()> fn);
    Tween& on_complete(Script& script, std::string_view method);
    Tween& on_step(std::function<void()> fn);
    Tween& on_step(Script& script, std::string_view method);

    void pause();
    void resume();
    void stop(bool complete = false);

    bool active() const;
    bool paused() const;
    explicit operator bool() const { return active(); }

private:
    friend class TweenSystem;
    Tween(TweenSystem* s, uint32_t index, uint32_t generation)
        : system_(s), index_(index), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// What a tween drives. Positions, jumps and paths come in a world and a
// local (relative to the parent) form; scale is always local.
enum class TweenProperty : uint8_t {
    WorldPosition,
    LocalPosition,
    LocalScale,
    WorldRotation,
    LocalRotation,
    Fill,
    SpriteColor,
    ImageColor,
    TextColor,
    WorldJump,
    LocalJump,
    WorldPath,
    LocalPath,
};

// Up to four channels of a property (x y z, r g b a, or one number).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

// Which channels a tween writes; the others keep whatever they hold.
enum TweenChannels : uint8_t {
    kChannelX = 1,
    kChannelY = 2,
    kChannelZ = 4,
    kChannelW = 8,
    kAllChannels = 15
};

// What to start: made by the gb::tween functions below.
struct TweenRequest {
    TweenProperty property = TweenProperty::WorldPosition;
    uint8_t channels = kAllChannels;
    TweenValue target;
    double duration = 0;  // seconds, or a speed after speed_based()
    float jump_height = 0;
    int jumps = 0;
    std::span<const Vec3> path;
};

// The engine service that owns and advances every tween of a world.
// Storage is reused: once as many tweens have run at once as ever will,
// starting, advancing and ending tweens allocates nothing more, except a
// path with more points than its storage held before and what a callable
// itself needs.
class TweenSystem : public System {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void on_animate(World& world, double dt) override;

    // `component` is null for object properties, else the component driven
    // (it must belong to `object`). Throws std::invalid_argument on a bad request.
    Tween start(GameObject& object, Component* component, const TweenRequest& req);

    // Every tween on the object, of its transform or of its components.
    void pause(const GameObject& obj);
    void resume(const GameObject& obj);
    void stop(const GameObject& obj, bool complete = false);
    // True while a tween on the object has not ended (paused ones count).
    bool is_tweening(const GameObject& obj) const;

    // Tweens that have not ended.
    size_t active_count() const;
    // Completion callables that threw, and speed-based loops refused at start.
    int errors() const { return errors_; }
    const std::string& last_error() const { return last_error_; }

private:
    friend class Tween;
    struct Callback {
        std::function<void()> fn;
        std::weak_ptr<Script> script;
        std::string method;
        bool set() const { return fn || !method.empty(); }
        void clear();
    };
    struct Record;

    Record* find(uint32_t index, uint32_t generation);
    const Record* find(uint32_t index, uint32_t generation) const;
    bool target_alive(const Record& r) const;
    bool begin(Record& r);
    void advance(Record& r, double dt);
    void finish_now(Record& r);
    void fire(Record& r, Callback Record::*which);
    void invoke(Callback& cb, const Record& r);
    void fail(std::string message);
    void collect();

    TweenValue read(const Record& r) const;
    void write(Record& r, const TweenValue& v);
    TweenValue value_at(const Record& r, float u) const;
    TweenValue leg_end(const Record& r, int leg) const;
    double distance(const Record& r) const;

    std::deque<Record> records_;   // stable addresses: callbacks may start tweens mid-pass
    std::vector<uint32_t> order_;  // live records in the order they were made
    std::vector<uint32_t> free_;
    bool dirty_ = false;  // some record in order_ has ended
    int errors_ = 0;
    std::string last_error_;
};

// The functions scripts call. Each finds the TweenSystem of the object's
// world (std::logic_error when none was added) and returns the new tween.
// Durations are seconds (a speed after speed_based()); positions are world
// coordinates unless the name says local.
namespace tween {

Tween move(GameObject& obj, Vec3 target, double duration);
Tween move_local(GameObject& obj, Vec3 target, double duration);
Tween move_x(GameObject& obj, float x, double duration);
Tween move_y(GameObject& obj, float y, double duration);
Tween move_z(GameObject& obj, float z, double duration);
Tween move_local_x(GameObject& obj, float x, double duration);
Tween move_local_y(GameObject& obj, float y, double duration);
Tween move_local_z(GameObject& obj, float z, double duration);

// Local scale: all three axes, x and y only (z untouched), or all to one number.
Tween scale(GameObject& obj, Vec3 target, double duration);
Tween scale(GameObject& obj, Vec2 target, double duration);
Tween scale(GameObject& obj, float target, double duration);
Tween scale_x(GameObject& obj, float x, double duration);
Tween scale_y(GameObject& obj, float y, double duration);

// To an angle in degrees: world, or relative to the parent.
Tween rotate(GameObject& obj, float degrees, double duration);
Tween rotate_local(GameObject& obj, float degrees, double duration);

// A UI image's fill fraction, 0..1.
Tween fill(UiImage& image, float amount, double duration);

Tween color(Sprite& sprite, Color target, double duration);
Tween color(UiImage& image, Color target, double duration);
Tween color(Text& text, Color target, double duration);
Tween alpha(Sprite& sprite, float a, double duration);
Tween alpha(UiImage& image, float a, double duration);
Tween alpha(Text& text, float a, double duration);

// `jumps` hops of `height` (along world or local y) on the way to `target`,
// landing exactly on it. The height ignores the easing; the way forward eases.
Tween jump(GameObject& obj, Vec3 target, float height, int jumps, double duration);
Tween jump_local(GameObject& obj, Vec3 target, float height, int jumps, double duration);

// Straight segments from the present position through `points`, at an even
// pace along the way (the easing applies to the distance covered).
Tween path(GameObject& obj, std::span<const Vec3> points, double duration);
Tween path(GameObject& obj, std::initializer_list<Vec3> points, double duration);
Tween path_local(GameObject& obj, std::span<const Vec3> points, double duration);
Tween path_local(GameObject& obj, std::initializer_list<Vec3> points, double duration);

void pause(GameObject& obj);
void resume(GameObject& obj);
void stop(GameObject& obj, bool complete = false);
bool is_tweening(GameObject& obj);

// The world's TweenSystem, or std::logic_error naming what to do.
TweenSystem& system_of(GameObject& obj);

}  // namespace tween
}  // namespace gb
