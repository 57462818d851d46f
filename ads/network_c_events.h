#pragma once
// Network C tells what happened as short strings. The ones it sends:
//
//   "REWARDAPPROVEDINFO|<amount>"  the rewarded interstitial was watched (amount: digits, maybe ".digits")
//   ... "HIDDENINTER" ...          an interstitial was closed
//   ... "HIDDENREWARDED" ...       a rewarded interstitial was closed
//   "LOADFAILED"                   a rewarded interstitial could not be loaded
//   "LOADEDINTER", "LOADINTERFAILED", "LOADEDREWARDED"
//   "DISPLAYEDINTER", "DISPLAYEDREWARDED"
//   "DISPLAYFAILEDINTER", "DISPLAYFAILEDREWARDED"
//
// ("..." : found anywhere in the string.) Anything else, an overlong string
// or one with control or non-ASCII bytes is not an event.
#include <optional>
#include <string>
#include <string_view>

namespace ads {

enum class CEventKind {
    RewardApproved,
    InterstitialHidden,
    RewardedHidden,
    RewardedLoadFailed,
    InterstitialLoaded,
    InterstitialLoadFailed,
    RewardedLoaded,
    InterstitialDisplayed,
    RewardedDisplayed,
    InterstitialDisplayFailed,
    RewardedDisplayFailed,
};

struct CEvent {
    CEventKind kind;
    double amount = 0;  // RewardApproved only
};

inline constexpr size_t kLongestCEvent = 256;

// The event, or nullopt with `problem` saying why the string is none.
std::optional<CEvent> parse_c_event(std::string_view text, std::string& problem);

// `text` fit for a log line: at most 64 bytes, unprintable bytes as '?'.
std::string printable_c_event(std::string_view text);

}  // namespace ads
