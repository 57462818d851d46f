#pragma once
// The interstitial decision of a placement: the connectivity check, then
// network A alone (no rotation configured, or a slow network) or the
// placement kind's network order. Interstitials never toast and never call
// anyone back.
//
// Kinds: a level end is a Menu placement; any other one is Selection, except
// every third (by the shared counter), which is Menu.
//
// Orders (sequence codes):
//   0: A if loaded; else C if preloaded; else ask C to preload and show B if ready
//   1: B if ready; else A if loaded; else C if preloaded; else ask C to preload
//   2: C if preloaded; else ask C to preload, then A if loaded; else B if ready
//   3: A if loaded; else B if ready; else C if preloaded; else ask C to preload
//   other codes show nothing.
#include <optional>

#include "ads/ad_layer.h"

namespace gb {
class World;
}

namespace ads {

void interstitial_decision(gb::World& world, bool is_splash, bool is_level_complete);

// The network that was asked to show, if any.
std::optional<Net> try_interstitial_order(AdLayer& layer, int sequence);

}  // namespace ads
