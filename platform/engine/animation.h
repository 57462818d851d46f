#pragma once
// Keyframed animation of an object and its children, in named states.
//
// A state has tracks (one property of the object or of a child, keyed over
// time) and events (a method called by name on the object's scripts at a
// given time). Position, rotation, scale, colour and alpha are interpolated
// linearly between keys; picture and active flag are stepped (each key holds
// until the next). Before the first key a track holds the first key's value,
// after the last key the last one's.
//
// Timing: a state starts at 0 s when played and advances in the animation
// phase of the frame by dt * speed, in the same frame it was played. Every
// event fires once per pass when the pass time reaches it, events at the
// state's length included: a once state fires its end events on the frame it
// ends, a looping state fires all of a pass's events before it wraps.
// The default state starts in the animation phase of the frame its object is
// first shown. A disabled Animation, or one whose object is hidden, does not
// advance: it freezes where it is and resumes from there.
//
// Event methods are called with World::send_message's rules: every script of
// the object that binds the name, enabled or not; a throwing handler is
// reported as a script error and the animation goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_list.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class GameObject;
class Script;
class World;

enum class AnimProperty { Position, Rotation, Scale, Picture, Color, Alpha, Active };
const char* anim_property_name(AnimProperty p);

// One key; the member that counts follows the track's property.
struct AnimKey {
    float time = 0;
    Vec3 vec{};           // Position, Scale; Rotation (degrees) and Alpha use x
    Color color{};        // Color
    std::string picture;  // Picture: asset name
    bool on = false;      // Active
};

struct AnimTrack {
    std::string path;  // child path from the animated object ("eye", "face/eye"); "" = the object itself
    AnimProperty property = AnimProperty::Position;
    bool xy_only = false;       // Position, Scale: leave z as it is
    std::vector<AnimKey> keys;  // at least one, times not decreasing
};

struct AnimEvent {
    float time = 0;
    std::string method;  // called on every script of the object that binds it
    int arg = 0;
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds; a looping state needs a length above 0
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // times not decreasing, within 0..length
};

// The problem with a state definition, or "" when it is fine.
std::string check_anim_state(const AnimState& s);

class Animation : public ComponentOf<Animation> {
public:
    static constexpr const char* kKind = "Animation";
    const char* kind() const override { return kKind; }

    Animation() = default;
    // A copy has the same states and settings and has played nothing yet.
    Animation(const Animation& other);

    // --- definition
    // Adds a state, replacing one of the same name. Throws std::invalid_argument
    // for a state that check_anim_state rejects.
    void add_state(AnimState s);
    const AnimState* state(std::string_view name) const;
    size_t state_count() const { return states_ ? states_->size() : 0; }
    // Played the first time the object is shown, unless something was played before.
    std::string default_state;
    float speed = 1;  // multiplier of the frame time; 0 holds the pose

    // --- playing
    // Plays `state`. A state that is already running goes on unless from_start;
    // otherwise it starts at its first frame. An unknown name stops the current
    // state, plays nothing, warns once per name on stderr and returns false.
    bool play(std::string_view state, bool from_start = false);
    // The current state (or the default one) again from its first frame.
    void restart();
    // Ends the current state where it is; the pose stays.
    void stop();
    // Name of the state last played ("" when none or after stop / an unknown name).
    const std::string& current_state() const { return current_name_; }
    // A state is current and not finished (a looping state never finishes).
    // Freezing (disabled, hidden) does not change it.
    bool is_playing() const;
    // Seconds into the current pass.
    double state_time() const { return time_; }
    // Passes of the current state completed so far (a finished once state counts one).
    int passes() const { return passes_; }

    // Advances by dt (the frame time); called by AnimationSystem.
    void advance(double dt);

protected:
    void on_attached() override;

private:
    enum class Visual { None, Sprite, Image, Text };
    struct Target {
        Ref<GameObject> object;
        Ref<Component> visual;  // for Picture, Color, Alpha
        Visual visual_kind = Visual::None;
        bool resolved = false;
    };
    using States = std::vector<AnimState>;

    void sync_shown();
    void start(const AnimState& s);
    void apply_pose();
    void apply_track(const AnimTrack& t, Target& target);
    Target& target_for(size_t track);
    // Fires the events of this pass up to `t`; false when a handler interrupted
    // the pass (played or stopped a state, disabled or hid it, destroyed it).
    bool fire_events_up_to(double t);
    bool interrupted(uint64_t generation) const;
    bool send_event(const AnimEvent& e);
    void warn_once(const std::string& key, const std::string& message);

    std::shared_ptr<const States> states_;  // shared by copies

    // --- run-time state (not copied)
    std::shared_ptr<const States> playing_;  // keeps current_ valid through add_state
    const AnimState* current_ = nullptr;
    std::string current_name_;
    double time_ = 0;
    size_t next_event_ = 0;
    int passes_ = 0;
    bool finished_ = false;
    bool started_ = false;     // something was played, or the default was started
    uint64_t generation_ = 0;  // changes on every play/stop, so events can tell
    std::vector<Target> targets_;
    std::vector<std::string> warned_;
};

// Advances every Animation of the world in the animation phase.
class AnimationSystem : public System {
public:
    void on_animate(World& world, double dt) override;
    void track(Animation& a) { list_.add(a); }

private:
    ComponentList<Animation> list_;
};

}  // namespace gb
