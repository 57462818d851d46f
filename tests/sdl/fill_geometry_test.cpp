// The visible part of filled UI images: for each method and origin, how much
// of the picture shows and which side of it.
#include <gtest/gtest.h>

#include "platform/sdl/fill_geometry.h"

namespace gb {
namespace {

// Inside test for a polygon that is star-shaped around points[0] (a fan).
bool fan_contains(const std::vector<FillPoint>& p, FillPoint q) {
    // Twice the signed area of the triangle o, a, b, so its sign tells on which side of the line
    // from o to a the point b lies. For o = (0, 0), a = (1, 0) and b = (0, 1) it is 1 * 1 - 0 * 0
    // = 1; swapping a and b gives -1.
    auto cross = [](FillPoint o, FillPoint a, FillPoint b) {
        return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
    };
    // Walks the fan's triangles p[0], p[i], p[i + 1]. The bound is written with an addition
    // because size() - 1 would wrap round for an empty polygon; with fewer than three points the
    // loop never runs and the answer is false.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        float c1 = cross(p[0], p[i], q), c2 = cross(p[i], p[i + 1], q), c3 = cross(p[i + 1], p[0], q);
        // Inside a triangle the three signs agree, and which sign that is depends on the winding.
        // Accepting both lets the same test serve fills that turn either way. A zero counts for
        // neither sign, so a point on an edge is inside.
        bool neg = c1 < 0 || c2 < 0 || c3 < 0, pos = c1 > 0 || c2 > 0 || c3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// One row of the table below: the arguments of fill_polygon, then what must come out. Coordinates
// are fractions of the picture with u to the right and v upwards, and area is a share of the
// whole, so 0.25 is a quarter of it. The name becomes part of the test's name and so has to be
// unique and made of letters, digits and underscores.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    // Where the whole picture shows, no point within it is hidden, so those rows put the hidden
    // point outside the unit square, such as (1.5, 1.5).
    FillPoint shown, hidden;
};

class FillShape : public ::testing::TestWithParam<FillCase> {};

// The area alone can't tell a fill from its mirror image: Radial90 at 0.5 covers half the picture
// in both directions. The two probe points settle the side, and the clockwise and counterclockwise
// rows swap them.
TEST_P(FillShape, ShowsTheRightPart) {
    const FillCase& c = GetParam();
    std::vector<FillPoint> poly;
    fill_polygon(c.method, c.origin, c.clockwise, c.amount, poly);
    // Fatal, because fewer than three points enclose nothing and the checks that follow would only
    // repeat the failure.
    ASSERT_GE(poly.size(), 3u);
    EXPECT_NEAR(fill_area(poly), c.area, 1e-4f);
    EXPECT_TRUE(fan_contains(poly, c.shown)) << "(" << c.shown.u << ", " << c.shown.v << ") should show";
    EXPECT_FALSE(fan_contains(poly, c.hidden)) << "(" << c.hidden.u << ", " << c.hidden.v << ") should be hidden";
    // With each corner inside the unit square the polygon between them is inside it too, so no
    // picture coordinate falls off the texture.
    for (auto& p : poly) {
        EXPECT_GE(p.u, 0.0f);
        EXPECT_LE(p.u, 1.0f);
        EXPECT_GE(p.v, 0.0f);
        EXPECT_LE(p.v, 1.0f);
    }
}

using M = FillMethod;
// The areas follow from the geometry. An eighth of a turn from the bottom middle reaches the
// corner (0, 0) and leaves the triangle (0.5, 0.5), (0.5, 0), (0, 0), whose area is 0.5 * 0.5 / 2
// = 0.125. A new row whose ray ends between such symmetric places needs its area worked out, as it
// no longer equals the amount.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillShape,
    ::testing::Values(
        FillCase{"horizontal_from_left", M::Horizontal, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
        FillCase{"horizontal_from_right", M::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        FillCase{"vertical_from_bottom", M::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        FillCase{"vertical_from_top", M::Vertical, 1, true, 0.3f, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // Radial90 turns about a corner, starting along one edge.
        FillCase{"radial90_bottom_left_cw", M::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{"radial90_bottom_left_ccw", M::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{"radial90_top_right_cw", M::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{"radial90_bottom_right_cw", M::Radial90, 3, true, 0.5f, 0.5f, {0.2f, 0.2f}, {0.8f, 0.8f}},
        // Radial180 turns about the middle of a side.
        FillCase{"radial180_bottom_cw", M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{"radial180_left_cw", M::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        FillCase{"radial180_top_ccw", M::Radial180, 2, false, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        // Radial360 turns about the centre, starting towards the origin side.
        FillCase{"radial360_bottom_cw_quarter", M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        FillCase{"radial360_bottom_ccw_quarter", M::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        FillCase{"radial360_bottom_cw_eighth", M::Radial360, 0, true, 0.125f, 0.125f, {0.3f, 0.05f}, {0.05f, 0.3f}},
        FillCase{"radial360_top_cw_half", M::Radial360, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        FillCase{"radial360_right_cw_three_quarters", M::Radial360, 1, true, 0.75f, 0.75f, {0.2f, 0.8f},
                 {0.8f, 0.8f}},
        FillCase{"radial360_left_cw_full", M::Radial360, 3, true, 1.0f, 1.0f, {0.9f, 0.9f}, {1.5f, 1.5f}},
        // Amounts outside 0..1 are clamped.
        FillCase{"amount_above_one", M::Radial180, 0, true, 1.5f, 1.0f, {0.9f, 0.9f}, {-0.1f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The vector starts with a stray point, so this also checks that fill_polygon clears what the
// caller left in it.
TEST(FillShape, NothingShowsAtZero) {
    std::vector<FillPoint> poly{{0, 0}};
    for (auto m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
        for (float amount : {0.0f, -0.2f}) {
            fill_polygon(m, 0, true, amount, poly);
            EXPECT_TRUE(poly.empty()) << static_cast<int>(m) << " at " << amount;
        }
    }
}

// Runs 5 * 4 * 2 = 40 combinations, among them origins 2 and 3 for the horizontal and vertical
// fills, which the table above leaves out. The vector is reused, so points left over from an
// earlier call would spoil the area.
TEST(FillShape, EveryMethodShowsAllAtOne) {
    std::vector<FillPoint> poly;
    for (auto m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false}) {
                fill_polygon(m, origin, cw, 1.0f, poly);
                EXPECT_NEAR(fill_area(poly), 1.0f, 1e-4f) << static_cast<int>(m) << " origin " << origin;
            }
}

// Steps of 1/40 hit the places where the outline gains a corner: for Radial360, i = 5 is 0.125,
// where the ray passes exactly through one. A corner added late or twice there would make the area
// stall or fall.
TEST(FillShape, RadialAreaGrowsWithTheAmount) {
    std::vector<FillPoint> poly;
    for (auto m : {M::Radial90, M::Radial180, M::Radial360}) {
        float last = 0;
        // Starts at 1 because an amount of zero gives an empty polygon; the first area must
        // already be above the initial 0.
        for (int i = 1; i <= 40; ++i) {
            fill_polygon(m, 1, true, i / 40.0f, poly);
            float a = fill_area(poly);
            EXPECT_GT(a, last) << static_cast<int>(m) << " at " << i / 40.0f;
            last = a;
        }
    }
}

}  // namespace
}  // namespace gb
