#pragma once
// Bringing a promotion's cache in line with a descriptor, as steps of a
// timed sequence. Media are downloaded one at a time into files named by
// index; a failed download only leaves that file out.
#include <memory>
#include <string>

#include "ads/promotion/promotion_cache.h"
#include "ads/promotion/promotion_descriptor.h"
#include "platform/engine/sequence.h"

namespace gb {
class World;
}

namespace promotion {

// Downloads the media files the cache lacks for `desc` (nothing offline).
gb::Task fill_missing_media(gb::World* world, std::shared_ptr<PromotionCache> cache, Descriptor desc);

// Builds the set of `fresh` beside the cache and swaps it in. With
// `all_or_nothing` (an older set is cached) one failed download keeps the
// old set as it was; without it the new set starts with what arrived.
// `*replaced` tells whether the cache now holds `fresh`.
gb::Task replace_set(gb::World* world, std::shared_ptr<PromotionCache> cache, Descriptor fresh, std::string text,
                     bool all_or_nothing, std::shared_ptr<bool> replaced);

// The descriptor the cache holds, if it parses.
std::optional<Descriptor> cached_descriptor(const PromotionCache& cache);

}  // namespace promotion
