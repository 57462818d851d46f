// The retention event: "StartDate" written once as packed ticks, and the
// days since then (with fraction) sent as "Self Retention".
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/retention/retention_ops.h"
#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;

namespace {
// Looks at the last event sent, so at least one must have been sent before the call. The days
// travel as text and are turned back into a number here.
double sent_days(RetentionGame& g) {
    const gb::AnalyticsEvent& e = g.s.analytics.events.back();
    EXPECT_EQ(e.name, "Self Retention");
    EXPECT_EQ(e.entries.size(), 1u);
    EXPECT_EQ(e.entries[0].first, "AssignAdIds");
    return std::strtod(e.entries[0].second.c_str(), nullptr);
}
}  // namespace

TEST(RetentionEvent, TheFirstDayIsBelowOneAndLaterDaysCount) {
    RetentionGame g;
    g.s.clock.offset_seconds = 3600;  // an hour ahead of UTC
    // With no start date stored, the first call stores the present moment and sends zero days.
    EXPECT_EQ(retention::SendSelfRetention(g->world()), 0.0);
    EXPECT_EQ(sent_days(g), 0.0);
    const std::string start = g->store().get_string(keys::StartDate);
    // The start date is local time: the hour ahead of UTC is part of the stored ticks, so both
    // ends of the count must use the local clock.
    EXPECT_EQ(start, std::to_string(retention::local_ticks(g.s.clock.now_micros, 3600)));
    g.s.clock.advance_days(0.75);
    double first_day = retention::SendSelfRetention(g->world());
    EXPECT_GT(first_day, 0.7);
    EXPECT_LT(first_day, 1.0);
    EXPECT_NEAR(sent_days(g), 0.75, 1e-6);
    g.s.clock.advance_days(1.75);
    // 0.75 and 1.75 days add up to 2.5. Counting from the last event instead of the stored start
    // would give 1.75.
    EXPECT_NEAR(retention::SendSelfRetention(g->world()), 2.5, 1e-9);
    EXPECT_EQ(g->store().get_string(keys::StartDate), start) << "written once";
    EXPECT_EQ(g.s.analytics.events.size(), 3u);
}

TEST(RetentionEvent, TicksCountFromYearOne) {
    EXPECT_EQ(retention::local_ticks(0, 0), 621'355'968'000'000'000);  // 1970-01-01 00:00
    // A tick is 100 nanoseconds, so a second has 10,000,000. One second of clock time and 7,200 of
    // offset add 7,201 seconds, or 72,010,000,000 ticks.
    EXPECT_EQ(retention::local_ticks(1'000'000, 7200), 621'355'968'000'000'000 + (7200 + 1) * 10'000'000LL);
}

TEST(RetentionEvent, ADamagedOrFutureStartDateStartsTheCountAgain) {
    // Text that is no number, a negative one, one too large for 64 bits, and one that fits but
    // lies far in the future. None may yield a negative or huge count of days.
    for (const char* stored : {"yesterday", "", "-5", "99999999999999999999999", "9000000000000000000"}) {
        RetentionGame g;
        g->store().set_string(keys::StartDate, stored);
        EXPECT_EQ(retention::SendSelfRetention(g->world()), 0.0) << stored;
        // The bad value has to be overwritten, otherwise each later call would start again at zero
        // and the half day below would never be counted.
        EXPECT_NE(g->store().get_string(keys::StartDate), stored);
        g.s.clock.advance_days(0.5);
        EXPECT_NEAR(retention::SendSelfRetention(g->world()), 0.5, 1e-9) << stored;
    }
}

TEST(RetentionEvent, CustomEventsWithAndWithoutAnEntry) {
    RetentionGame g;
    retention::SendAnalytics(g->world(), "LevelDone", "level", "7");
    retention::SendAnalytics(g->world(), "MenuOpened");
    ASSERT_EQ(g.s.analytics.events.size(), 2u);
    EXPECT_EQ(g.s.analytics.events[0].name, "LevelDone");
    EXPECT_EQ(g.s.analytics.events[0].entries,
              (std::vector<std::pair<std::string, std::string>>{{"level", "7"}}));
    EXPECT_EQ(g.s.analytics.events[1].name, "MenuOpened");
    // Leaving out the key and value sends no entry at all, not an entry with an empty name.
    EXPECT_TRUE(g.s.analytics.events[1].entries.empty());
}
