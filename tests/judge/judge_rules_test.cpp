/*
 * Pins down the judging rules as plain functions, with no game or scene: mark ranges and random
 * marks, rounding, verdicts, the counting board, moods and stars. Most tests are tables with
 * values on and just past each limit, because the limits and the float comparisons behind them are
 * what a change is likeliest to break.
 */
#include <gtest/gtest.h>

#include "orders/judge_rules.h"
#include "platform/engine/random.h"

namespace {

TEST(JudgeRules, MarkRanges) {
    struct {
        float p, lo, hi;
    } cases[] = {{9, 8, 10}, {10, 9, 10}, {1, 0, 3}, {0, 0, 2}, {5, 4, 6}, {1.5f, 0.5f, 2.5f}, {8.5f, 7.5f, 9.5f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.p);
        const judge::MarkRange r = judge::mark_range(c.p);
        EXPECT_FLOAT_EQ(r.lo, c.lo);
        EXPECT_FLOAT_EQ(r.hi, c.hi);
    }
}

TEST(JudgeRules, MarksStayInTheirRangeAndReachBothEnds) {
    // One fixed seed makes the draws repeatable, so the test cannot pass on one run and fail on
    // the next.
    gb::Random rnd(7);
    struct {
        float p;
        int lo, hi;
    } cases[] = {{9, 8, 10}, {1, 0, 3}, {0, 0, 2}, {5, 4, 6}};
    for (auto c : cases) {
        SCOPED_TRACE(c.p);
        // Both start outside the possible marks, so the first draw replaces them.
        int seen_lo = 99, seen_hi = -1;
        for (int i = 0; i < 2000; ++i) {
            const int m = judge::draw_mark(c.p, rnd);
            seen_lo = std::min(seen_lo, m);
            seen_hi = std::max(seen_hi, m);
        }
        EXPECT_EQ(seen_lo, c.lo);
        EXPECT_EQ(seen_hi, c.hi);
    }
}

TEST(JudgeRules, TiesGoToTheEvenNumber) {
    struct {
        float v;
        int want;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {9.5f, 10}, {2.4f, 2}, {2.6f, 3}, {0, 0}, {10, 10}};
    for (auto c : cases) EXPECT_EQ(judge::round_half_even(c.v), c.want) << c.v;
}

TEST(JudgeRules, VerdictsAndReactions) {
    using V = judge::Verdict;
    // Limits belong to the lower verdict: 4 is still Hummm and 7 still ThatWasOk, and only a
    // higher value moves up.
    EXPECT_EQ(judge::verdict(7), V::ThatWasOk);
    EXPECT_EQ(judge::verdict(7.5f), V::Congratulation);
    EXPECT_EQ(judge::verdict(4), V::Hummm);
    EXPECT_EQ(judge::verdict(4.5f), V::ThatWasOk);
    EXPECT_EQ(judge::verdict(0), V::Hummm);
    EXPECT_FALSE(judge::judges_happy(5));
    EXPECT_TRUE(judge::judges_happy(5.5f));
}

TEST(JudgeRules, BoardsCountInTenthsWithoutTrailingZeros) {
    EXPECT_EQ(judge::board_text(0), "0");
    EXPECT_EQ(judge::board_text(0.1f), "0.1");
    EXPECT_EQ(judge::board_text(2.5f), "2.5");
    EXPECT_EQ(judge::board_text(10), "10");
    // Ninety-nine steps of 0.1 land on 9.9 exactly, not 9.8999.
    float c = 0;
    // Adding 0.1f again and again would gather rounding error, so next_count has to bring each
    // step back to a clean tenth.
    for (int i = 0; i < 99; ++i) c = judge::next_count(c);
    EXPECT_EQ(judge::board_text(c), "9.9");
    EXPECT_LT(c, 10.0f);
    // The hundredth step must reach 10, so a count that runs while below 10 ends there.
    EXPECT_GE(judge::next_count(c), 10.0f);
}

TEST(JudgeRules, MoodsByBites) {
    using M = judge::Mood;
    struct {
        int bites;
        M mood;
    } cases[] = {{0, M::Sad}, {15, M::Sad}, {16, M::Happy}, {30, M::Happy}, {31, M::Excited}, {200, M::Excited}};
    for (auto c : cases) EXPECT_EQ(judge::mood(c.bites), c.mood) << c.bites;
}

TEST(JudgeRules, ResultStars) {
    // The menu score is a float compared in double precision.
    EXPECT_EQ(judge::menu_stars(static_cast<double>(0.7f)), 2);
    EXPECT_EQ(judge::menu_stars(static_cast<double>(0.71f)), 3);
    EXPECT_EQ(judge::menu_stars(0), 0);
    // 0.4f lies just above 0.4 in double precision, 0.7f just below 0.7.
    EXPECT_EQ(judge::menu_stars(static_cast<double>(0.4f)), 2);
    // The double 0.4 sits exactly on the limit and earns one star, while 0.4f widens to slightly
    // more than 0.4 and earns two. Changing the parameter to float would erase that difference.
    EXPECT_EQ(judge::menu_stars(0.4), 1);
    EXPECT_EQ(judge::menu_stars(0.05), 1);
    EXPECT_EQ(judge::menu_stars(1), 3);
    EXPECT_EQ(judge::order_stars(4), 1);
    EXPECT_EQ(judge::order_stars(4.5f), 2);
    EXPECT_EQ(judge::order_stars(7), 2);
    EXPECT_EQ(judge::order_stars(7.5f), 3);
    // An order earns at least one star even at zero, whereas a menu score of zero earns none.
    EXPECT_EQ(judge::order_stars(0), 1);
}

TEST(JudgeRules, GameCountersStopAtFive) {
    int n = 0;
    // Six games from zero give 1, 2, 3, 4, 5 and 5 again: the counter holds at five and does not
    // wrap.
    for (int i = 0; i < 6; ++i) n = judge::count_game(n);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(judge::count_game(4), 5);
    EXPECT_EQ(judge::count_game(5), 5);
}

}  // namespace
