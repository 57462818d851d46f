#pragma once
// The three outside links, opened through the app host (a browser or the
// store app on a device; recorded in headless runs). Their addresses live in
// link_settings.h.
#include "platform/engine/host.h"
#include "platform/engine/world.h"
#include "platform/services/link_settings.h"

namespace gb {

enum class Link { StorePage, MakerPage, PrivacyPage };

inline const char* link_address(Link link) {
    switch (link) {
        case Link::StorePage:
            return link_settings::kStorePage;
        case Link::MakerPage:
            return link_settings::kMakerPage;
        case Link::PrivacyPage:
            return link_settings::kPrivacyPage;
    }
    return link_settings::kStorePage;
}

inline void open_link(World& world, Link link) {
    world.host().open_url(link_address(link));
}

}  // namespace gb
