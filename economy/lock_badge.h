#pragma once
// What the ad-opened lock badges share: a badge is a child of the item it
// blocks. Blocking turns off the item's 2D box area, else its 3D box area,
// else its button (the first of these it has); freeing turns the same one on.
#include <string_view>

#include "platform/engine/object.h"

namespace lock_badge {

void set_blocked(gb::GameObject& item, bool blocked);

// The toasts the badges show.
inline constexpr std::string_view kNoNetwork = "No, Network Available";
inline constexpr std::string_view kVideoFailed = "Rewarded Video Ad Failed";
inline constexpr std::string_view kNoInternet = "Sorry,No Internet Connection";
inline constexpr std::string_view kAdNotAvailable = "Ad Not available";

}  // namespace lock_badge
