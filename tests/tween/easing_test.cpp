// Each curve at t = 0, 0.25, 0.5 and 1 against values worked out from
// Penner's equations in double precision, and the table's two ways in (by
// curve and direction, or by name).
#include "platform/engine/easing.h"

#include <gtest/gtest.h>

#include <string>

namespace gb {
namespace {

// Runs a table of easing curves through four parameterised checks: values at quarter points, exact
// ends, agreement between the two ways of calling, and names. Each row pairs a curve with its name
// and its expected values at the four times. A new row is picked up by all four checks, and its
// name also becomes part of the test names, so it must be unique. A separate test covers names
// that must not parse.
struct EaseCase {
    Ease ease;
    const char* name;
    float at[4];  // t = 0, 0.25, 0.5, 1
};

// clang-format off
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 1}},
    {Ease::InSine, "InSine", {0, 0.0761204675f, 0.292893219f, 1}},
    {Ease::OutSine, "OutSine", {0, 0.382683432f, 0.707106781f, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.146446609f, 0.5f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 1}},
    {Ease::InBack, "InBack", {0, -0.0641365625f, -0.0876975f, 1}},
    {Ease::OutBack, "OutBack", {0, 0.817409688f, 1.0876975f, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.0996818437f, 0.5f, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375f, 0.234375f, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.47265625f, 0.765625f, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875f, 0.5f, 1}},
    {Ease::InElastic, "InElastic", {0, -0.00552427173f, -0.015625f, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.911611652f, 1.015625f, 1}},
    {Ease::InOutElastic, "InOutElastic", {0, 0.0119694444f, 0.5f, 1}},
};
// clang-format on

void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenEasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEasingTest, MatchesTheEquationAtQuarterPoints) {
    const EaseCase& c = GetParam();
    const float ts[4] = {0, 0.25f, 0.5f, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ease(c.ease, ts[i]), c.at[i], 2e-6f) << c.name << " at t=" << ts[i];
}

TEST_P(TweenEasingTest, EndsAreExact) {
    const EaseCase& c = GetParam();
    // The end must be exactly 1, since any other factor would leave a value short of its target or
    // past it. At the start a tiny rounding remainder is allowed.
    EXPECT_EQ(ease(c.ease, 1.0f), 1.0f) << c.name;
    EXPECT_NEAR(ease(c.ease, 0.0f), 0.0f, 1e-7f) << c.name;
}

TEST_P(TweenEasingTest, TableByCurveAndDirectionAgrees) {
    const EaseCase& c = GetParam();
    const Ease rebuilt = make_ease(curve_of(c.ease), direction_of(c.ease));
    EXPECT_EQ(rebuilt, c.ease);
    // These points lie off the quarter marks and on both sides of 0.5. Both calls must return the
    // identical float, so there is no tolerance.
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
        EXPECT_EQ(ease(curve_of(c.ease), direction_of(c.ease), t), ease(c.ease, t)) << c.name;
}

TEST_P(TweenEasingTest, NameRoundTrips) {
    const EaseCase& c = GetParam();
    EXPECT_STREQ(ease_name(c.ease), c.name);
    // Starts as a different curve from the expected one, so a parser that returns true without
    // writing its result fails.
    Ease parsed = Ease::OutBounce == c.ease ? Ease::Linear : Ease::OutBounce;
    ASSERT_TRUE(ease_from_name(c.name, parsed));
    EXPECT_EQ(parsed, c.ease);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEasingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenEasingNames, UnknownOrPartialNamesAreRefused) {
    Ease e = Ease::Linear;
    // Covers an empty name, a direction alone, a curve without its direction, a letter too many,
    // the wrong case, and a direction on Linear, which takes none.
    for (const char* bad : {"", "In", "InOut", "Bounce", "OutBouncy", "outbounce", "InOutLinear"})
        EXPECT_FALSE(ease_from_name(bad, e)) << bad;
}

}  // namespace
}  // namespace gb
