/*
 * Keeps a list of dated reminders in the store and measures the days since the first start.
 * SetupNotificationForAMonth writes the list once; cancelling, resuming and showing each load it,
 * change states and save it back whole, so no copy lives on between calls. Reminder dates are UTC
 * seconds, while the start date is kept in local ticks. Without a store the reminder functions do
 * nothing and SendSelfRetention reports 0 days.
 */
#include "ads/retention/retention_ops.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "ads/retention/reminder_schedule.h"
#include "core/corner_settings.h"
#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/analytics.h"
#include "platform/services/clock.h"
#include "platform/services/error_reporter.h"
#include "platform/services/notifications.h"

namespace retention {

namespace {

// A tick is 100 ns, so ten make a microsecond and 864,000,000,000 make a day.
constexpr int64_t kTicksPerMicro = 10;
constexpr int64_t kTicksPerDay = 864'000'000'000;
// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t now_s(const gb::World& world) {
    return gb::unix_micros(world) / 1'000'000;
}

// The stored schedule; an empty list when there is none or it is damaged.
std::vector<Reminder> load(gb::Store& store) {
    std::vector<Reminder> schedule;
    if (!parse(store.get_string(keys::reminderSchedule), schedule) && store.has_key(keys::reminderSchedule))
        std::fprintf(stderr, "reminders: the store's \"%s\" is damaged; no reminders are shown\n",
                     keys::reminderSchedule);
    return schedule;
}

void save(gb::Store& store, const std::vector<Reminder>& schedule) {
    store.set_string(keys::reminderSchedule, serialise(schedule));
}

// Accepts a whole decimal number above zero with nothing after it. On failure `out` may already be
// changed (12 for "12x"), so the caller must set it again, as SendSelfRetention does.
bool parse_ticks(std::string_view text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

// The offset is added before scaling: 0 micros with an offset of 3600 s is 3,600,000,000 micros,
// or 36,000,000,000 ticks past the 1970 value, which is 01:00 local time.
int64_t local_ticks(int64_t unix_micros, int64_t utc_offset_s) {
    return kUnixEpochTicks + (unix_micros + utc_offset_s * 1'000'000) * kTicksPerMicro;
}

void SetupNotificationForAMonth(gb::World& world) {
    if (!world.has_store()) return;
    gb::Store& store = world.store();
    if (store.get_int(keys::AlreadyStarted) == 1) return;
    const int64_t now = now_s(world);
    const bool on = corner_settings::reminders_on(store);
    std::vector<Reminder> schedule;
    // Due times are multiples of 24 hours from this moment, not midnights: with `now` at
    // 1,000,000, day 3 falls due at 1,259,200.
    for (int day : kReminderDays)
        schedule.push_back({"day" + std::to_string(day), now + int64_t(day) * 86'400,
                            on ? ReminderState::pending : ReminderState::cancelled});
    // The plan first, then the mark: a crash in between plans again, never loses it.
    save(store, schedule);
    store.set_int(keys::AlreadyStarted, 1);
}

void SendAnalytics(gb::World& world, std::string_view eventName, std::string_view callingFrom,
                   std::string_view anyValue) {
    gb::send_analytics(world, {std::string(eventName), {{std::string(callingFrom), std::string(anyValue)}}});
}

void SendAnalytics(gb::World& world, std::string_view eventName) {
    gb::send_analytics(world, {std::string(eventName), {}});
}

// The result is the difference of two local clock readings: 36 hours at one UTC offset give 1.5,
// sent as "1.500000". A change of offset between the two enters the difference as well.
double SendSelfRetention(gb::World& world) {
    const int64_t now = local_ticks(gb::unix_micros(world), gb::utc_offset_seconds(world));
    double days = 0;
    if (world.has_store()) {
        gb::Store& store = world.store();
        int64_t start = 0;
        // A start later than `now`, as after the clock was set back, would give negative days. A
        // missing key takes the same path but without the message, since that is the normal first
        // call.
        if (!parse_ticks(store.get_string(keys::StartDate), start) || start > now) {
            if (store.has_key(keys::StartDate))
                std::fprintf(
                    stderr,
                    "retention: the store's \"%s\" was unreadable or in the future; counting from now\n",
                    keys::StartDate);
            start = now;
            store.set_string(keys::StartDate, std::to_string(start));
        }
        // Both sides become double before the division, which would otherwise drop the part of a
        // day.
        days = static_cast<double>(now - start) / static_cast<double>(kTicksPerDay);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", days);
    SendAnalytics(world, kRetentionEvent, kRetentionEntry, text);
    return days;
}

void CancelPendingReminders(gb::World& world) {
    if (!world.has_store()) return;
    std::vector<Reminder> schedule = load(world.store());
    bool changed = false;
    for (Reminder& r : schedule)
        if (r.state == ReminderState::pending) r.state = ReminderState::cancelled, changed = true;
    // An unchanged list is not written back, which also leaves a damaged text in the store as it
    // was.
    if (changed) save(world.store(), schedule);
}

void ResumeReminders(gb::World& world) {
    if (!world.has_store()) return;
    const int64_t now = now_s(world);
    std::vector<Reminder> schedule = load(world.store());
    bool changed = false;
    // Those already due stay cancelled, so switching reminders on again does not at once bring up
    // one from the time they were off.
    for (Reminder& r : schedule)
        if (r.state == ReminderState::cancelled && r.due_s > now)
            r.state = ReminderState::pending, changed = true;
    if (changed) save(world.store(), schedule);
}

// With days 1, 3 and 5 all pending and due, day 5 is shown and days 1 and 3 become missed, all in
// one save.
ShowResult ShowDueReminders(gb::World& world) {
    if (!world.has_store()) return ShowResult::nothing_due;
    gb::Store& store = world.store();
    if (!corner_settings::reminders_on(store)) return ShowResult::nothing_due;
    std::vector<Reminder> schedule = load(store);
    const int64_t now = now_s(world);
    // Points into `schedule`, so the list must not grow or be reordered before the last use of
    // this pointer.
    Reminder* latest = nullptr;
    for (Reminder& r : schedule)
        if (r.state == ReminderState::pending && r.due_s <= now && (!latest || r.due_s >= latest->due_s))
            latest = &r;
    if (!latest) return ShowResult::nothing_due;

    gb::Notification n{latest->channel, kReminderTitle, kReminderText, kReminderSmallIcon,
                       kReminderLargeIcon};
    std::string error;
    // No state changes until notify succeeds. As the save comes after it, a crash in between shows
    // the same reminder again instead of losing it.
    if (!gb::notify(world, n, error)) {
        // Stays pending: a desktop without a notification service now may have one next time.
        std::fprintf(stderr, "reminders: \"%s\" could not be shown: %s\n", latest->channel.c_str(),
                     error.c_str());
        gb::ErrorReporter::report(world, error, "function not set");
        return ShowResult::failed;
    }
    // `latest` is still pending here and is marked missed with the others; the statement after the
    // loop sets it to shown.
    for (Reminder& r : schedule)
        if (r.state == ReminderState::pending && r.due_s <= now) r.state = ReminderState::missed;
    latest->state = ReminderState::shown;
    save(store, schedule);
    return ShowResult::shown;
}

}  // namespace retention
