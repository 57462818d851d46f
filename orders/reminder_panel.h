#pragma once
// Shared steps of the reminder buttons: the ad-caller pulse (showing a
// hidden ad caller and hiding it at once asks for an ad) and the panel that
// grows into view.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class World;
}

namespace reminder {

// Pulses `caller` when it is hidden (an ad placement there decides). No ad is
// asked for otherwise: a reminder is not a natural break.
void pulse_ad_caller(gb::World& world, const gb::Ref<gb::GameObject>& caller);

// The reminder panels grow to their shown scale; closing is at once.
void grow(gb::GameObject& panel, float scale, double seconds);
void close(gb::GameObject& panel);

// The tap's answer: the sound on the button's own object, when it has one.
void play_own_sound(gb::GameObject& button);

}  // namespace reminder
