#pragma once
// The ad layer's reminder, retention and analytics operations, as plain
// functions on the world (the ad-id script calls them; the main menu and the
// parents' corner too). Everything they keep lives in the store.
#include <array>
#include <cstdint>
#include <string_view>

namespace gb {
class World;
}

namespace retention {

inline constexpr const char* kReminderTitle = "Glimmerbake";
inline constexpr const char* kReminderText = "customers are wating for your delicious Cake Recipes";
inline constexpr const char* kReminderSmallIcon = "icon_0";
inline constexpr const char* kReminderLargeIcon = "icon_1";
// Days after the first start; channel "day<N>" for each.
inline constexpr std::array<int, 10> kReminderDays = {1, 3, 5, 7, 11, 15, 19, 23, 28, 31};

inline constexpr const char* kRetentionEvent = "Self Retention";
inline constexpr const char* kRetentionEntry = "AssignAdIds";

// Plans the ten reminders, once per install ("AlreadyStarted"). With the
// parents' corner's reminders switched off they are planned as cancelled, so
// switching them on later brings back those still to come.
void SetupNotificationForAMonth(gb::World& world);

// A custom analytics event with one entry `callingFrom` = `anyValue`, or with none.
void SendAnalytics(gb::World& world, std::string_view eventName, std::string_view callingFrom,
                   std::string_view anyValue);
void SendAnalytics(gb::World& world, std::string_view eventName);

// "StartDate" is written on the first call; every call sends "Self Retention"
// with the days since then (with fraction) as text. Returns those days.
//
// "StartDate" holds the local date and time of the first start as .NET-style
// ticks: 100 ns steps since 0001-01-01 00:00 local time, as decimal text
// (e.g. "639028512000000000"). A damaged or future value starts the count again.
double SendSelfRetention(gb::World& world);

// The local date-time `unix_micros` (UTC) with `utc_offset_s`, as ticks.
int64_t local_ticks(int64_t unix_micros, int64_t utc_offset_s);

// Reminders not yet shown are cancelled (the parents' corner switch off)...
void CancelPendingReminders(gb::World& world);
// ...and those cancelled whose day is still to come wait again (switch on).
// Shown or missed ones stay as they are.
void ResumeReminders(gb::World& world);

// Shows what is due now: the latest due reminder (older due ones are marked
// missed, so a grown-up back after two weeks gets one message, not five).
enum class ShowResult { nothing_due, shown, failed };
ShowResult ShowDueReminders(gb::World& world);

}  // namespace retention
