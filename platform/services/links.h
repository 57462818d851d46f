#pragma once
// The three outside links, opened through the app host (a browser or the
// store app on a device; recorded in headless runs). Their addresses are
// remote configuration values with packaged defaults (link_settings.h); only
// an http(s) address is ever opened. Callers that a child can reach go
// through the parental gate first (core/gated_link.h).
#include <string>
#include <string_view>

#include "platform/engine/host.h"
#include "platform/engine/world.h"
#include "platform/services/link_settings.h"
#include "platform/services/remote_config.h"

namespace gb {

enum class Link { StorePage, MakerPage, PrivacyPage };

// The packaged default of `link` (empty: not configured).
inline const char* link_address(Link link) {
    switch (link) {
        case Link::StorePage:
            return link_settings::kStorePage;
        case Link::MakerPage:
            return link_settings::kMakerPage;
        case Link::PrivacyPage:
            return link_settings::kPrivacyPage;
    }
    return "";
}

inline const char* link_config_key(Link link) {
    switch (link) {
        case Link::StorePage:
            return link_settings::kStorePageKey;
        case Link::MakerPage:
            return link_settings::kMakerPageKey;
        case Link::PrivacyPage:
            return link_settings::kPrivacyPageKey;
    }
    return "";
}

// An address the host may open: http or https, no spaces or control bytes.
inline bool is_openable_address(std::string_view url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return url.size() > 8;
}

// The configured address of `link`, or "" when none (or an unusable one) is set.
inline std::string link_address(const World& world, Link link) {
    std::string url = remote_string(world, link_config_key(link), link_address(link));
    return is_openable_address(url) ? url : std::string();
}

inline bool link_configured(const World& world, Link link) {
    return !link_address(world, link).empty();
}

// Opens the configured address; false (nothing opened) when there is none.
inline bool open_link(World& world, Link link) {
    std::string url = link_address(world, link);
    if (url.empty()) return false;
    world.host().open_url(url);
    return true;
}

// "store", "maker" or "privacy" (scene data names a link this way).
inline bool link_from_name(std::string_view name, Link& out) {
    if (name == "store")
        out = Link::StorePage;
    else if (name == "maker")
        out = Link::MakerPage;
    else if (name == "privacy")
        out = Link::PrivacyPage;
    else
        return false;
    return true;
}

}  // namespace gb
