#pragma once
// The addresses the game opens outside itself. Each is a remote configuration
// string (remote_config.h) under the key below, so the maker sets them after
// release; the packaged default is empty, and a link that is not configured
// is not offered at all (its button is hidden). Change a link there, never in
// a script. The ad layer opens the same three.
namespace gb::link_settings {

// The game's own page in the app store (rate us).
inline constexpr const char* kStorePageKey = "rates_us";
inline constexpr const char* kStorePage = "";
// The maker's page in the app store (more games).
inline constexpr const char* kMakerPageKey = "moreGames";
inline constexpr const char* kMakerPage = "";
// The privacy policy.
inline constexpr const char* kPrivacyPageKey = "privacypolicy";
inline constexpr const char* kPrivacyPage = "";

}  // namespace gb::link_settings
