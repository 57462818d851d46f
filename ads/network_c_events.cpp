/*
 * Turns one raw SDK string into a typed event, or into a reason why it is none. Size and byte
 * checks come first, then the substring matches, then the whole-string matches, and the first one
 * that applies decides. Nothing is remembered between calls, so events may come in any sequence.
 */
#include "ads/network_c_events.h"

#include <algorithm>
#include <cstdlib>

namespace ads {
namespace {

constexpr std::string_view kRewardToken = "REWARDAPPROVEDINFO";

bool plain_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x7f;
    });
}

// An empty part is no number; this is what makes amount refuse "12." and ".5".
bool is_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "12" or "12.5"; no sign, no exponent, short.
std::optional<double> amount(std::string_view s) {
    if (s.size() > 16) return std::nullopt;
    // Splits at the first dot only. In "1.2.3" the second part is "2.3", which fails the digit
    // check.
    const size_t dot = s.find('.');
    if (dot == std::string_view::npos) {
        if (!is_digits(s)) return std::nullopt;
    } else if (!is_digits(s.substr(0, dot)) || !is_digits(s.substr(dot + 1))) {
        return std::nullopt;
    }
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    return std::strtod(std::string(s).c_str(), nullptr);
}

}  // namespace

std::optional<CEvent> parse_c_event(std::string_view text, std::string& problem) {
    problem.clear();
    if (text.empty()) {
        problem = "an empty event";
        return std::nullopt;
    }
    if (text.size() > kLongestCEvent) {
        problem = "an event of " + std::to_string(text.size()) + " bytes";
        return std::nullopt;
    }
    if (!plain_ascii(text)) {
        problem = "an event with control or non-ASCII bytes";
        return std::nullopt;
    }
    // The token may stand anywhere, but all that follows it must be '|' and an amount:
    // "xREWARDAPPROVEDINFO|12.5" gives 12.5, "REWARDAPPROVEDINFO|12 " is refused. A string with
    // this token never falls through to the hidden checks.
    if (const size_t at = text.find(kRewardToken); at != std::string_view::npos) {
        std::string_view rest = text.substr(at + kRewardToken.size());
        std::optional<double> a;
        if (!rest.empty() && rest.front() == '|') a = amount(rest.substr(1));
        if (!a) {
            problem = "a reward event without an amount";
            return std::nullopt;
        }
        return CEvent{CEventKind::RewardApproved, *a};
    }
    if (text.find("HIDDENINTER") != std::string_view::npos) return CEvent{CEventKind::InterstitialHidden};
    if (text.find("HIDDENREWARDED") != std::string_view::npos) return CEvent{CEventKind::RewardedHidden};
    static constexpr struct {
        std::string_view text;
        CEventKind kind;
    } exact[] = {
        {"LOADFAILED", CEventKind::RewardedLoadFailed},
        {"LOADEDINTER", CEventKind::InterstitialLoaded},
        {"LOADINTERFAILED", CEventKind::InterstitialLoadFailed},
        {"LOADEDREWARDED", CEventKind::RewardedLoaded},
        {"DISPLAYEDINTER", CEventKind::InterstitialDisplayed},
        {"DISPLAYEDREWARDED", CEventKind::RewardedDisplayed},
        {"DISPLAYFAILEDINTER", CEventKind::InterstitialDisplayFailed},
        {"DISPLAYFAILEDREWARDED", CEventKind::RewardedDisplayFailed},
    };
    // Compares the whole string, so "LOADFAILED 3" is unknown.
    for (const auto& e : exact)
        if (text == e.text) return CEvent{e.kind};
    problem = "an unknown event";
    return std::nullopt;
}

// A text of 70 bytes gives its first 64 and three dots.
std::string printable_c_event(std::string_view text) {
    std::string out(text.substr(0, 64));
    for (char& ch : out) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7f) ch = '?';
    }
    if (text.size() > 64) out += "...";
    return out;
}

}  // namespace ads
