#pragma once
// The maker's switch for the full ad rotation ("showAds"). Packaged default:
// off, so a game that never heard from its configuration shows only network
// A's house cards at natural breaks, and no banner.
#include "platform/engine/world.h"
#include "platform/services/remote_config.h"

namespace ads {

inline constexpr bool kShowAdsDefault = false;

inline bool show_ads(const gb::World& world) {
    return gb::remote_bool(world, "showAds", kShowAdsDefault);
}

}  // namespace ads
