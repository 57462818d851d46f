// The month of reminders: planned once per install, kept in the store, shown
// once each when due (while the game runs or at its next start), and the
// parents' corner switch that cancels those still to come.
#include <gtest/gtest.h>

#include "ads/retention/ReminderChecker.h"
#include "ads/retention/reminder_schedule.h"
#include "ads/retention/retention_ops.h"
#include "core/corner_settings.h"
#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;
using retention::Reminder;
using retention::ReminderState;

namespace {

// Reads the plan back from the stored text, so the tests see what a restart would see and every
// call also checks that the text still parses.
std::vector<Reminder> schedule_of(gb::Game& g) {
    std::vector<Reminder> out;
    EXPECT_TRUE(retention::parse(g.store().get_string(keys::reminderSchedule), out));
    return out;
}

// A missing channel fails the test through ADD_FAILURE. The pending returned then is only a
// filler, so a caller that expects pending still ends in a failed test.
ReminderState state_of(gb::Game& g, std::string_view channel) {
    for (const Reminder& r : schedule_of(g))
        if (r.channel == channel) return r.state;
    ADD_FAILURE() << "no reminder " << channel;
    return ReminderState::pending;
}

// Lists only what the notifier accepted. Refused notifications appear in its attempts but not
// here.
std::vector<std::string> shown_channels(RetentionGame& g) {
    std::vector<std::string> out;
    for (const auto& n : g.s.notifier.shown) out.push_back(n.channel);
    return out;
}

}  // namespace

TEST(Reminders, TheFirstMenuStartPlansTenAndASecondSetupPlansNothing) {
    RetentionGame g;
    // Due times are whole seconds while the clock counts microseconds, so the start is cut down to
    // seconds in the same way.
    const int64_t start_s = g.s.clock.now_micros / 1'000'000;
    g.open_menu();
    EXPECT_EQ(g->store().get_int(keys::AlreadyStarted), 1);
    std::vector<Reminder> plan = schedule_of(*g);
    ASSERT_EQ(plan.size(), 10u);
    const int days[] = {1, 3, 5, 7, 11, 15, 19, 23, 28, 31};
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].channel, "day" + std::to_string(days[i]));
        // Each due time counts from the moment of planning, not from midnight: day 3 falls 3 *
        // 86,400 = 259,200 seconds after the start.
        EXPECT_EQ(plan[i].due_s, start_s + days[i] * 86'400);
        EXPECT_EQ(plan[i].state, ReminderState::pending);
    }
    const std::string before = g->store().get_string(keys::reminderSchedule);
    // With the clock moved, a second planning would write later due times, so comparing the stored
    // text catches it.
    g.s.clock.advance_days(2);
    retention::SetupNotificationForAMonth(g->world());
    g.open_menu();
    EXPECT_EQ(g->store().get_string(keys::reminderSchedule), before);
    EXPECT_TRUE(g.s.notifier.attempts.empty()) << "planning shows nothing";
}

TEST(Reminders, EachIsShownOnceWhenItsDayComes) {
    RetentionGame g;
    retention::SetupNotificationForAMonth(g->world());
    // Right after planning the nearest reminder is still a full day away.
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::nothing_due);
    // Just past the due time of day 1. The second call below finds it marked as shown and so has
    // nothing left to do.
    g.s.clock.advance_days(1.01);
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::shown);
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::nothing_due);
    ASSERT_EQ(g.s.notifier.shown.size(), 1u);
    const gb::Notification& n = g.s.notifier.shown[0];
    EXPECT_EQ(n.channel, "day1");
    EXPECT_EQ(n.title, "Glimmerbake");
    EXPECT_EQ(n.text, "customers are wating for your delicious Cake Recipes");
    EXPECT_EQ(n.small_icon, "icon_0");
    EXPECT_EQ(n.large_icon, "icon_1");
    // Now 3.01 days after planning: day 3 is due and day 5 is not.
    g.s.clock.advance_days(2);
    retention::ShowDueReminders(g->world());
    EXPECT_EQ(shown_channels(g), (std::vector<std::string>{"day1", "day3"}));
    EXPECT_EQ(state_of(*g, "day3"), ReminderState::shown);
    EXPECT_EQ(state_of(*g, "day5"), ReminderState::pending);
}

TEST(Reminders, BackAfterTwoWeeksGetsOneMessageNotFive) {
    RetentionGame g;
    retention::SetupNotificationForAMonth(g->world());
    // On day 16 six reminders are overdue: 1, 3, 5, 7, 11 and 15. Only the latest is shown and the
    // five before it become missed, so a returning player is not flooded and the old ones do not
    // turn up later.
    g.s.clock.advance_days(16);
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::shown);
    EXPECT_EQ(shown_channels(g), std::vector<std::string>{"day15"});
    for (const char* c : {"day1", "day3", "day5", "day7", "day11"})
        EXPECT_EQ(state_of(*g, c), ReminderState::missed) << c;
    EXPECT_EQ(state_of(*g, "day19"), ReminderState::pending);
}

TEST(Reminders, TheRunningGameShowsThemAtStartAndWhileItRuns) {
    RetentionGame g;
    // The checker is not among the systems the test game adds by itself, so nothing is shown until
    // it joins the world below.
    retention::ReminderChecker checker;
    g.open_menu();  // plans the month
    g.s.clock.advance_days(1.5);
    g->world().add_system(checker);
    g->frame();  // the first frame after the start checks at once
    EXPECT_EQ(shown_channels(g), std::vector<std::string>{"day1"});
    g.s.clock.advance_days(2);  // day 3 comes while the game runs
    // One second more than the interval between checks, so at least one check falls after day 3
    // has come.
    g->run_for(retention::ReminderChecker::kEverySeconds + 1);
    EXPECT_EQ(shown_channels(g), (std::vector<std::string>{"day1", "day3"}));
    g->run_for(3 * retention::ReminderChecker::kEverySeconds);
    EXPECT_EQ(g.s.notifier.shown.size(), 2u) << "nothing is shown twice";
    // The checker is declared after the game and is destroyed before it, so it has to leave the
    // world first.
    g->world().remove_system(checker);
}

TEST(Reminders, AFailedShowIsReportedAndTriedAgainAtTheNextStart) {
    RetentionGame g;
    retention::SetupNotificationForAMonth(g->world());
    g.s.clock.advance_days(1.5);
    // From here the notifier counts each attempt but shows nothing.
    g.s.notifier.refuse = true;
    {
        // The inner block stands for one run of the game. Having given up is remembered in the
        // checker and not in the store, so a new checker starts fresh.
        retention::ReminderChecker checker;
        g->world().add_system(checker);
        g->run_for(3 * retention::ReminderChecker::kEverySeconds);
        EXPECT_TRUE(checker.given_up());
        g->world().remove_system(checker);
    }
    // Three intervals pass with one attempt and one report: after a failure this checker stops
    // trying, which keeps a broken notification service from being asked and reported again and
    // again.
    EXPECT_EQ(g.s.notifier.attempts.size(), 1u) << "no retry every few minutes";
    EXPECT_EQ(g.s.reporter.reports.size(), 1u);
    // A failed show must not change the state. Were it marked shown or missed, the next start
    // would have nothing to try again.
    EXPECT_EQ(state_of(*g, "day1"), ReminderState::pending);
    g.s.notifier.refuse = false;
    retention::ReminderChecker next_start;
    g->world().add_system(next_start);
    g->frame();
    EXPECT_EQ(shown_channels(g), std::vector<std::string>{"day1"});
    g->world().remove_system(next_start);
}

TEST(Reminders, TheCornerSwitchCancelsThoseToComeAndOnAgainBringsBackOnlyThose) {
    RetentionGame g;
    retention::SetupNotificationForAMonth(g->world());
    g.s.clock.advance_days(3.5);
    retention::ShowDueReminders(g->world());  // day3 shown, day1 missed
    // The switch belongs to another scene. The schedule lives in the store, so it survives the
    // change of scene.
    ASSERT_TRUE(g->load("parents_corner")) << g->world().scenes().last_error();
    g->frames(2);
    ASSERT_TRUE(g->tap("RemindersSwitch"));
    g->frame();
    EXPECT_FALSE(corner_settings::reminders_on(g->store()));
    // Switching off turns only pending reminders into cancelled ones. What was shown or missed
    // keeps its state, otherwise switching on again could revive it.
    for (const Reminder& r : schedule_of(*g)) {
        if (r.channel == "day1")
            EXPECT_EQ(r.state, ReminderState::missed);
        else if (r.channel == "day3")
            EXPECT_EQ(r.state, ReminderState::shown);
        else
            EXPECT_EQ(r.state, ReminderState::cancelled) << r.channel;
    }
    g.s.clock.advance_days(2);  // day5 passes while switched off
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::nothing_due);
    // Switched on at day 5.5. Only cancelled reminders whose time is still ahead go back to
    // pending, so day 5 stays cancelled and is not shown late.
    ASSERT_TRUE(g->tap("RemindersSwitch"));
    g->frame();
    EXPECT_TRUE(corner_settings::reminders_on(g->store()));
    EXPECT_EQ(state_of(*g, "day3"), ReminderState::shown) << "a shown one is not brought back";
    EXPECT_EQ(state_of(*g, "day5"), ReminderState::cancelled) << "its day passed while off";
    EXPECT_EQ(state_of(*g, "day7"), ReminderState::pending);
    EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::nothing_due);
    // Now at day 7.5. The list below lacks day 1, which was missed, and day 5, which was
    // cancelled.
    g.s.clock.advance_days(2);
    retention::ShowDueReminders(g->world());
    EXPECT_EQ(shown_channels(g), (std::vector<std::string>{"day3", "day7"}));
}

TEST(Reminders, PlannedWhileSwitchedOffTheyWaitCancelled) {
    RetentionGame g;
    // Switched off before planning: the month is still written, but as cancelled, so there is
    // something to bring back later.
    corner_settings::set_reminders(g->store(), false);
    retention::SetupNotificationForAMonth(g->world());
    for (const Reminder& r : schedule_of(*g)) EXPECT_EQ(r.state, ReminderState::cancelled) << r.channel;
    g.s.clock.advance_days(1.5);
    // The setting and the schedule are separate: this call stores the choice, and ResumeReminders
    // then applies it to the plan.
    corner_settings::set_reminders(g->store(), true);
    retention::ResumeReminders(g->world());
    // At day 1.5 the time of day 1 has passed, so only the reminders from day 3 on return.
    EXPECT_EQ(state_of(*g, "day1"), ReminderState::cancelled);
    EXPECT_EQ(state_of(*g, "day3"), ReminderState::pending);
}

TEST(Reminders, ADamagedScheduleShowsNothingAndAProgressResetKeepsIt) {
    RetentionGame g;
    g->store().set_int(keys::AlreadyStarted, 1);
    // In order: a due time that is no number, a missing state, an unknown state, a channel with
    // path characters, and a blank line. One bad line is enough for nothing to be shown.
    for (const char* damaged :
         {"day1 12x pending\n", "day1 100\n", "day1 100 sleeping\n", "../x 1 shown\n", "\n"}) {
        g->store().set_string(keys::reminderSchedule, damaged);
        g.s.clock.advance_days(40);
        EXPECT_EQ(retention::ShowDueReminders(g->world()), retention::ShowResult::nothing_due) << damaged;
        // Cancelling normally rewrites the schedule. With text that cannot be read it must write
        // nothing, or it would replace the damaged text.
        retention::CancelPendingReminders(g->world());
        EXPECT_EQ(g->store().get_string(keys::reminderSchedule), damaged) << "left as it was";
    }
    EXPECT_TRUE(g.s.notifier.attempts.empty());
    EXPECT_TRUE(corner_settings::is_kept_on_reset(keys::reminderSchedule));
}

TEST(ReminderSchedule, ReadsBackWhatItWrites) {
    // Covers the four states used in these tests, along with a negative and a zero due time, so
    // the sign and the state words must survive the round trip.
    const std::vector<Reminder> plan = {{"day1", 1767312000, ReminderState::pending},
                                        {"day3", 1767484800, ReminderState::shown},
                                        {"day5", -5, ReminderState::cancelled},
                                        {"day7", 0, ReminderState::missed}};
    std::vector<Reminder> back;
    ASSERT_TRUE(retention::parse(retention::serialise(plan), back));
    EXPECT_EQ(back, plan);
    // Empty text is a valid plan with no reminders. The vector still holds four entries from
    // above, so this also shows that parsing clears its output.
    EXPECT_TRUE(retention::parse("", back));
    EXPECT_TRUE(back.empty());
}
