#pragma once
// The small moves every kitchen step is made of: making a prop available
// (pulsing and touchable) or unavailable, the identity check of a prop's
// handlers, and showing or hiding a picture such as the hint hand.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class Script;
}

namespace kitchen {

// Shows or hides the object's picture (its world pictures and UI images); the
// object itself stays active or inactive as it was.
void show_picture(gb::GameObject& obj, bool shown);
bool picture_shown(const gb::GameObject& obj);

// The hint hand: shown while a prop is held, hidden on release and on an
// accepted drop.
inline void show_hint(gb::GameObject& hand) {
    show_picture(hand, true);
}
inline void hide_hint(gb::GameObject& hand) {
    show_picture(hand, false);
}

// Switches the prop's touch area (every area it carries) on or off. Areas are
// also what overlaps are measured with, so an untouchable prop meets nothing.
void set_touchable(gb::GameObject& prop, bool touchable);
bool touchable(const gb::GameObject& prop);

// Available: the pulsing highlight activated and the touch area on. The pulse
// only starts on its first activation, so making a prop unavailable takes
// away the touch area but leaves a running pulse alone.
void make_available(gb::GameObject& prop);
void make_unavailable(gb::GameObject& prop);
// A prop that is done (taken into the bowl): its highlight is switched off
// and a running pulse stopped at the prop's plain size, so nothing pulses
// that cannot be used any more. Stops every tween on the prop: call it
// before starting the prop's own moves.
void stop_pulse(gb::GameObject& prop);

// The check every prop handler starts with: the script sits on an object
// named like its wired `thisGameObject`. False when that is not wired or gone.
bool is_own_prop(const gb::Script& script, const gb::Ref<gb::GameObject>& thisGameObject);

}  // namespace kitchen
