/*
 * Downloads media one after another, either filling gaps in the current set or building a whole
 * new one. An item's position in Items is its file number, so a cache must be used with the
 * descriptor it was built from. Replacement stages every file first and commits the descriptor
 * text last.
 */
#include "ads/promotion/promotion_update.h"

#include <cstdio>

#include "ads/promotion/promotion_fetch.h"
#include "ads/promotion/promotion_settings.h"
#include "platform/engine/world.h"
#include "platform/services/network_probe.h"

namespace promotion {

// The stored text goes through the same parser again, so it is filtered and numbered just as it
// was when downloaded.
std::optional<Descriptor> cached_descriptor(const PromotionCache& cache) {
    auto text = cache.descriptor();
    if (!text) return std::nullopt;
    std::string why;
    auto d = parse_descriptor(*text, kOwnAppId, &why);
    if (!d) std::fprintf(stderr, "promotion: cached %s is not used: %s\n", (cache.folder() / PromotionCache::kDescriptorFile).string().c_str(), why.c_str());
    return d;
}

// The arguments are taken by value because the task is suspended during downloads and must own
// what it uses afterwards.
gb::Task fill_missing_media(gb::World* world, std::shared_ptr<PromotionCache> cache, Descriptor desc) {
    for (size_t i = 0; i < desc.Items.size(); ++i) {
        if (cache->has_media(i)) continue;
        // Going offline ends the whole pass; files already added stay, and a later call resumes at
        // the gaps.
        if (!gb::network_available(*world)) co_return;
        auto got = std::make_shared<Fetched>();
        co_await fetch(world, desc.Items[i].IconUrl, media_limits(), got);
        if (got->ok && !got->body.empty())
            cache->add_media(i, got->body);
        else
            std::fprintf(stderr, "promotion: media %zu left out (%s)\n", i, got->error.c_str());
    }
}

gb::Task replace_set(gb::World* world, std::shared_ptr<PromotionCache> cache, Descriptor fresh, std::string text,
                     bool all_or_nothing, std::shared_ptr<bool> replaced) {
    *replaced = false;
    if (!cache->begin_set()) co_return;
    for (size_t i = 0; i < fresh.Items.size(); ++i) {
        // A fresh result for each item, since fetch doesn't clear an earlier body or error.
        auto got = std::make_shared<Fetched>();
        co_await fetch(world, fresh.Items[i].IconUrl, media_limits(), got);
        bool kept = got->ok && !got->body.empty() && cache->stage_media(i, got->body);
        if (kept) continue;
        std::fprintf(stderr, "promotion: media %zu of version %d did not arrive (%s)\n", i, fresh.Version,
                     got->error.c_str());
        // Otherwise the gap is accepted, and fill_missing_media can close it later because
        // has_media is false for that number.
        if (all_or_nothing) {
            cache->abandon_set();
            co_return;
        }
    }
    *replaced = cache->commit_set(text);
}

}  // namespace promotion
