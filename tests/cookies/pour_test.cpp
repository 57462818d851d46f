// The three pours of the cookies mixing screen, each by a tap and by tipping
// the device: the ingredient grows into the bowl, the prop leaves, the next
// prop arrives and the flags of the pour phase are cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kitchen/prep/cookies_Mixing_controler_MN.h"
#include "kitchen/prep/cookies_prop.h"
#include "tests/cookies/cookies_game.h"

namespace {

using cookies_test::CookiesGame;

TEST(CookiesPour, EachPourWorksByTapAndByTilt) {
    const struct {
        const char* prop;
        const char* in_bowl;
        const char* next;
    } pours[] = {
        {"flour", "flour_in_bowl", "milk"},
        {"milk", "milk_in_bowl", "water"},
        {"water", "water_in_bowl", "butter"},
    };
    for (const auto& p : pours) {
        for (bool by_tilt : {false, true}) {
            SCOPED_TRACE(std::string(p.prop) + (by_tilt ? " by tilt" : " by tap"));
            CookiesGame c("2-cookies_mixing");
            c.g.run_for(1.1);  // the flour's arrival is over
            // As after the earlier pours: the flour's tilt controller is off by
            // then, or tipping would pour the flour again.
            if (std::string(p.prop) != "flour") kitchen::set_cookies_tilt(c.obj("flour"), false);
            c.obj(p.prop).set_position(cookies_Mixing_controler_MN::kStage);
            c.g.frame();
            c.hold_over(p.prop, "bowl");
            c.g.frames(2);
            c.g.release();
            c.g.run_for(1.2);
            EXPECT_EQ(c.obj(p.in_bowl).scale().x, 0) << "parked: nothing poured yet";
            if (by_tilt) {
                c.g.tilt({-0.6f, 0, -0.8f});
                c.g.run_for(0.5);
                c.g.tilt({0, 0, -1});
            } else {
                ASSERT_TRUE(c.g.tap(p.prop));
            }
            c.g.run_for(6.0);
            EXPECT_FLOAT_EQ(c.obj(p.in_bowl).scale().x, 1);
            EXPECT_GE(std::abs(c.obj(p.prop).position().x), 1000);
            EXPECT_FLOAT_EQ(c.obj(p.next).position().x, cookies_Mixing_controler_MN::kStage.x);
            cookies_Mixing_controler_MN* ctl = cookies_Mixing_controler_MN::Instance.get();
            ASSERT_NE(ctl, nullptr);
            EXPECT_FALSE(ctl->cheak);
            EXPECT_FALSE(ctl->touch_cheak);
        }
    }
}

TEST(CookiesPour, ATapBeforeTheDropOnlyShowsTheHint) {
    CookiesGame c("2-cookies_mixing");
    c.g.run_for(1.1);
    ASSERT_TRUE(c.g.tap("flour"));
    c.g.run_for(3.0);
    EXPECT_EQ(c.obj("flour_in_bowl").scale().x, 0);
    EXPECT_FLOAT_EQ(c.obj("flour").position().x, cookies_Mixing_controler_MN::kStage.x);
}

}  // namespace

namespace {

// The milk comes in as the flour's pour ends; dropped at once, its pour phase
// stays on, and tipping pours the milk, not the empty flour bag.
TEST(CookiesPour, MilkDroppedAsSoonAsItArrivesStillPours) {
    CookiesGame c("2-cookies_mixing");
    c.g.run_for(1.1);
    c.hold_over("flour", "bowl");
    c.g.frames(2);
    c.g.release();
    c.g.run_for(1.2);
    ASSERT_TRUE(c.g.tap("flour"));
    c.g.run_for(2.8);  // the milk is arriving
    c.obj("milk").set_position(cookies_Mixing_controler_MN::kStage);
    c.hold_over("milk", "bowl");
    c.g.frames(2);
    c.g.release();
    c.g.run_for(1.5);  // past the end of the flour's sequence
    c.g.tilt({-0.6f, 0, -0.8f});
    c.g.run_for(0.5);
    c.g.tilt({0, 0, -1});
    c.g.run_for(5.0);
    EXPECT_FLOAT_EQ(c.obj("milk_in_bowl").scale().x, 1);
    EXPECT_FLOAT_EQ(c.obj("water").position().x, cookies_Mixing_controler_MN::kStage.x);
}

}  // namespace
