/*
 * Checks store ids and addresses before they are used, and builds the links from them. A bad id
 * gives an empty link, and a bad maker's page falls back to the packaged one.
 */
#include "ads/promotion/promotion_settings.h"

namespace promotion {

namespace {
constexpr size_t kMaxIdLength = 150;
constexpr size_t kMaxUrlLength = 2048;
constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
}  // namespace

// None of the accepted characters needs escaping in a query, so store_link can append the id as it
// is.
bool valid_app_id(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string more_games_link(const gb::World& w) {
    std::string link = gb::remote_string(w, kMoreGames, gb::link_settings::kMakerPage);
    return valid_media_url(link) ? link : std::string(gb::link_settings::kMakerPage);
}

std::string store_link(std::string_view id) {
    if (!valid_app_id(id)) return {};
    return std::string(kStorePagePrefix) + std::string(id);
}

bool valid_media_url(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

}  // namespace promotion
