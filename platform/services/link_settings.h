#pragma once
// The addresses the game opens outside itself. This file is their one place:
// change a link here, never in a script. The ad layer opens the same three.
namespace gb::link_settings {

// The game's own page in the app store (rate us).
inline constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=org.glimmerbake.game";
// The maker's page in the app store (more games).
inline constexpr const char* kMakerPage =
    "https://play.google.com/store/apps/developer?id=Glimmerbake+Studio";
// The privacy policy.
inline constexpr const char* kPrivacyPage = "https://www.example.org/glimmerbake/privacy-policy";

}  // namespace gb::link_settings
