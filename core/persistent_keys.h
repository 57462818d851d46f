#pragma once
// Every key of the persistent store, in one place. The names are a contract
// with stores already on players' devices: never rename one.
//
// Integers unless noted; true/false is stored as 1/0. An absent key reads 0,
// 0.0 or "".
#include <string>
#include <string_view>

namespace keys {

// --- free-mode progress
// Index of the highest level opened; levels 0 to this value are playable.
inline constexpr const char* levelNo = "levelNo";
// 1 once a free-mode cake has been finished and eaten.
inline constexpr const char* firstTime = "firstTime";
// 1 = the "Level No" banner has been shown for the level being played.
inline constexpr const char* showlevel = "showlevel";
// Free-mode and order-mode games finished, counted up to 5 (they open menu mode).
inline constexpr const char* Level_Saved_baby = "Level_Saved_baby";
inline constexpr const char* Level_Saved_nob = "Level_Saved_nob";
// 1 = level `level` has been completed ("levelC7").
inline std::string levelC(int level) {
    return "levelC" + std::to_string(level);
}

// --- coins and the skill bar
inline constexpr const char* TotalCoin = "TotalCoin";
// string: a coin change tied to a mark (a claim, a purchase) that is under way;
// a wallet that finds it on start finishes the change.
inline constexpr const char* coinJournal = "coinJournal";
inline constexpr const char* SkillBarValue = "SkillBarValue";  // float
inline constexpr const char* SkillStarCount = "SkillStarCount";

// --- locks. A coin-locked button, a locked decoration item or a lock badge
// keeps its state under its own scene object's name; a locked item also
// counts the reward videos still to watch under its name + "totalVideo".
inline std::string totalVideo(std::string_view item) {
    return std::string(item) + "totalVideo";
}

// --- achievements: progress (float) under the achievement's key, "reached and
// announced" under key + "unlock", "reward claimed" under "is" + display name.
inline std::string achievementUnlock(std::string_view key) {
    return std::string(key) + "unlock";
}
inline std::string achievementClaimed(std::string_view display_name) {
    return "is" + std::string(display_name);
}

// --- main menu panels and settings
inline constexpr const char* privacy = "privacy";  // the consent panel was accepted
inline constexpr const char* rateus = "rateus";    // back-key panel: 0 rate, other exit
inline constexpr const char* sound = "sound";      // 1 on, 0 off
inline constexpr const char* Selected_Ch = "Selected_Ch";

// --- rating prompt, privacy panel and retention of the ad layer
inline constexpr const char* AppRate = "AppRate";
inline constexpr const char* ratePopupCount = "ratePopupCount";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* StartDate = "StartDate";  // string
inline constexpr const char* AlreadyStarted = "AlreadyStarted";
// string: the reminders planned by the first start, one a line
// ("day3 1767484800 pending"; see ads/retention/reminder_schedule.h).
inline constexpr const char* reminderSchedule = "reminderSchedule";

// --- ad configuration and pacing
inline constexpr const char* admobBanner = "admobBanner";          // string
inline constexpr const char* admobInterstial = "admobInterstial";  // string
inline constexpr const char* admobRewarded = "admobRewarded";      // string
inline constexpr const char* LovinID = "LovinID";                  // string
inline constexpr const char* banner_type = "banner_type";
inline constexpr const char* show_banner = "show_banner";
inline constexpr const char* Show_CB = "Show_CB";
inline constexpr const char* updateCounter = "updateCounter";
inline constexpr const char* menu_ads_sequence = "menu_ads_sequence";
inline constexpr const char* selection_ads_sequence = "selection_ads_sequence";
inline constexpr const char* pause_ads_sequence = "pause_ads_sequence";
inline constexpr const char* gameEnd_ads_sequence = "gameEnd_ads_sequence";
inline constexpr const char* rewarded_ads_sequence = "rewarded_ads_sequence";

}  // namespace keys
