#pragma once
// The moves the cake mixing props and their controller share: sounds and
// particles of wired or named objects, taking a prop's drag script or tilt
// controller away, the bowl's overlap body, and tappable plates.
// Every call skips an object that is not wired or already gone.
#include <string_view>

#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

namespace gb {
class World;
}

namespace kitchen {

// The object's own sound (its first sound source); a missing one is skipped.
void play_sound(const gb::Ref<gb::GameObject>& obj);
void stop_sound(const gb::Ref<gb::GameObject>& obj);
// The scene's sound object of that name (a scene object whose sound source is
// the sound's identity).
void play_named_sound(const gb::World& world, std::string_view name);
void stop_named_sound(const gb::World& world, std::string_view name);

void play_particles(const gb::Ref<gb::GameObject>& obj);
void stop_particles(const gb::Ref<gb::GameObject>& obj);

// Removes the prop's drag script (the release then no longer springs it back).
void remove_drag_script(gb::GameObject& prop);
// Adds the cake drag script at run time, bound to its registered class.
void add_cake_drag_script(gb::GameObject& prop);
bool has_drag_script(const gb::GameObject& prop);
// Removes the prop's cake tilt controller.
void remove_tilt(gb::GameObject& prop);
// Switches the prop's cake tilt controller on.
void enable_tilt(gb::GameObject& prop);

// The overlap body that lets a target see props without bodies of their own.
void add_kinematic_body(gb::GameObject& obj);
void remove_body(gb::GameObject& obj);
bool has_body(const gb::GameObject& obj);

// Touchable for taps too: the touch areas and the buttons of the object.
void set_tappable(gb::GameObject& obj, bool on);

// Stops every tween on the object (its pulse, say).
void stop_tweens(gb::GameObject& obj);

// Enables the object's animation; with a state, restarts it on that state.
void enable_animation(const gb::Ref<gb::GameObject>& obj, bool on = true);
void play_state(gb::GameObject& obj, std::string_view state);

// Shows or hides a wired object (the object itself, not only its picture).
void set_shown(const gb::Ref<gb::GameObject>& obj, bool shown);

// The wired-object forms the mixing controllers work with; each skips an
// object that is not wired or already gone (a tween on nothing is empty).
void show_picture(const gb::Ref<gb::GameObject>& obj, bool shown);
void set_picture(const gb::Ref<gb::GameObject>& obj, const std::string& picture);
void set_tappable(const gb::Ref<gb::GameObject>& obj, bool on);
void make_available(const gb::Ref<gb::GameObject>& obj);
gb::Tween move_local(const gb::Ref<gb::GameObject>& obj, gb::Vec3 to, double seconds);
gb::Tween rotate_local(const gb::Ref<gb::GameObject>& obj, float degrees, double seconds);
gb::Tween grow(const gb::Ref<gb::GameObject>& obj, float to, double seconds);

}  // namespace kitchen
