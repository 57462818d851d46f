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

// Asks for an interstitial through the world's ad service when `caller` is
// hidden (or not wired), and pulses the caller object when there is one.
void pulse_ad_caller(gb::World& world, const gb::Ref<gb::GameObject>& caller);

// The reminder panels grow to their shown scale; closing is at once.
void grow(gb::GameObject& panel, float scale, double seconds);
void close(gb::GameObject& panel);

// The tap's answer: the sound on the button's own object, when it has one.
void play_own_sound(gb::GameObject& button);

}  // namespace reminder
