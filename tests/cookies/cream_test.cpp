// The cookie's cream: stamps follow the held spatula, frames not area count,
// and once covered no further stamp is made however long the child rubs.
#include <gtest/gtest.h>

#include "kitchen/finish/cookies_MaskDetect_MN.h"
#include "platform/engine/mask.h"
#include "platform/engine/world.h"
#include "tests/cookies/cookies_game.h"

namespace {

using cookies_test::CookiesGame;

// Counts the stamps as children of the "Stamps" object, which must be active or the lookup throws.
size_t stamps(CookiesGame& c) {
    return c.obj("Stamps").children().size();
}

TEST(CookiesCream, StampsStopAtTheCoverage) {
    CookiesGame c("6-cookies_creeming");
    c.g.tap("Cream1");
    c.g.frame();
    c.hold_over("tool", "CookieArea");
    c.g.frames(40);
    const size_t halfway = stamps(c);
    // The range is loose (31 to 79 for 40 held frames), so the test does not depend on the exact
    // frame of the first stamp.
    EXPECT_GT(halfway, 30u);
    EXPECT_LT(halfway, 80u);
    EXPECT_EQ(c.g.find("Next_btn"), nullptr);
    c.g.frames(200);
    // The equality checks two things after the long rub: the coverage was reached, and stamping
    // ended exactly there.
    EXPECT_EQ(stamps(c), static_cast<size_t>(cookies_MaskDetect_MN::kStampsToCover));
    EXPECT_NE(c.g.find("Next_btn"), nullptr);
    EXPECT_EQ(c.g.find("tool"), nullptr);
    auto* cream = c.obj("CookieCream").get<gb::Sprite>();
    ASSERT_NE(cream, nullptr);
    EXPECT_TRUE(gb::is_always_visible(*cream));
    c.g.release();
}

TEST(CookiesCream, ReleasingStopsStampingAndPressingAgainGoesOn) {
    CookiesGame c("6-cookies_creeming");
    c.g.tap("Cream0");
    c.g.frame();
    c.hold_over("tool", "CookieArea");
    c.g.frames(20);
    c.g.release();
    const size_t after_first = stamps(c);
    c.g.frames(30);
    EXPECT_EQ(stamps(c), after_first) << "no spatula held: nothing stamped";
    // The spatula's place is looked up afresh, so the second hold works from wherever the release
    // left it.
    c.hold_over("tool", "CookieArea");
    c.g.frames(10);
    EXPECT_GT(stamps(c), after_first);
    c.g.release();
}

}  // namespace
