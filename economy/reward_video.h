#pragma once
// The one object waiting for a reward video. A new request replaces it; the
// answer goes to whichever object is registered when it comes, as a message:
// "VideoWatches" (watched to the end), "RewardedVideoFailed" (failed, nothing
// to show, no network) or "RewardedVideoSkipped" (closed early; never a
// reward). An answer for an object that is gone is dropped.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class World;
}

namespace reward_video {

inline constexpr const char* kWatched = "VideoWatches";
inline constexpr const char* kFailed = "RewardedVideoFailed";
inline constexpr const char* kSkipped = "RewardedVideoSkipped";

// Registers `target` and asks the world's ad service for a reward video. A
// world without an ad service answers "RewardedVideoFailed" at once.
void request(gb::World& world, gb::GameObject& target);
// The registered object (empty when none or gone).
gb::GameObject* target();
void reset();

}  // namespace reward_video
