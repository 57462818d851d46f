#pragma once
// The few tween shapes most motion effects are made of. Angles are degrees
// about z, relative to the object's own angle, so an effect swings or spins
// around however the scene placed it.
#include "platform/engine/easing.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

namespace motion {

// Turns by `kick` at once, then rotates to the scene angle + `to`, linear.
// `pace` is seconds per leg, or degrees per second when `per_second`.
gb::Tween swing(gb::GameObject& obj, float kick, float to, double pace, bool per_second, gb::LoopMode loop);

// Moves from where it stands by (dx, dy) to world depth z, sine ease-out,
// back and forth without end.
gb::Tween bob(gb::GameObject& obj, float dx, float dy, float z, double seconds);

}  // namespace motion
