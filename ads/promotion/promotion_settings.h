#pragma once
// What the promotions read from the remote values, with the defaults this
// game ships: no descriptor link (nothing is downloaded until the maker
// configures one), the maker's own page, clip, icon and name.
#include <string>
#include <string_view>

#include "platform/engine/world.h"
#include "platform/services/link_settings.h"
#include "platform/services/remote_config.h"

namespace promotion {

// This game's own store id: never promoted to itself.
inline constexpr std::string_view kOwnAppId = "org.glimmerbake.game";

// Remote keys.
inline constexpr const char* kShowAds = "showAds";
inline constexpr const char* kGifDescriptorLink = "gifAdsDropboxLink";
inline constexpr const char* kStillDescriptorLink = "loadingScreenLink";
inline constexpr const char* kMoreGames = "moreGames";
inline constexpr const char* kAccountClip = "videoClipAccount";
inline constexpr const char* kAccountIcon = "accountIcon";
inline constexpr const char* kAccountName = "accountName";

// Packaged defaults.
inline constexpr const char* kDefaultAccountClip = "maker_clip";  // assets/videos/
inline constexpr const char* kDefaultAccountIcon = "promo_maker_icon";
inline constexpr const char* kDefaultAccountName = "Glimmerbake Studio";

inline bool show_ads(const gb::World& w) { return gb::remote_bool(w, kShowAds, true); }
// The configured maker's page; only an http(s) address, else the packaged one.
std::string more_games_link(const gb::World& w);

// A store id we are willing to build a link from: 1..150 of [A-Za-z0-9._].
bool valid_app_id(std::string_view id);
// The store page of `id`, or "" when the id is not valid.
std::string store_link(std::string_view id);
// An address we are willing to download from: http(s), printable, no spaces.
bool valid_media_url(std::string_view url);

}  // namespace promotion
