// Point tests of areas in their object's space, as the pointer uses them.
#include "platform/engine/area.h"

#include <gtest/gtest.h>

namespace gb::test {
namespace {

struct PointCase {
    const char* name;
    Area area;
    // Position, then rotation in degrees, then scale per axis.
    Placement at;
    Vec2 point;
    bool inside;
};

class AreaContains : public testing::TestWithParam<PointCase> {};

TEST_P(AreaContains, PointsInsideAndOutside) {
    const PointCase& c = GetParam();
    EXPECT_EQ(area_contains(c.area, c.at, c.point), c.inside);
}

const Placement kHome{{0, 0}, 0, {1, 1}};
// A "U" whose notch is x between 1 and 2 above y = 1, so {1.5, 2} is outside although it lies
// within the outline's bounding box.
const std::vector<Vec2> kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Box sizes are full widths: {2, 1} reaches 1 sideways and 0.5 up, and a quarter turn swaps the
// two. The moved box is 3 wide around x = 5, so it ends at 6.5 and holds 6.4. Scale also moves the
// offset: 1 becomes 2, the box covers x from 1 to 3, and 0.4 misses, though an unscaled offset
// would have covered it. The circle takes its larger scale, 3, even along x where the scale is 1.
// {0.75, 0.75} is about 1.06 from the centre, just past radius 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AreaContains,
    testing::Values(
        PointCase{"box_edge_is_inside", Area::box({2, 1}), kHome, {1, 0.5f}, true},
        PointCase{"box_beyond_height", Area::box({2, 1}), kHome, {0, 0.6f}, false},
        PointCase{"box_turned", Area::box({2, 1}), {{0, 0}, 90, {1, 1}}, {0, 0.9f}, true},
        PointCase{"box_turned_narrow_side", Area::box({2, 1}), {{0, 0}, 90, {1, 1}}, {0.9f, 0}, false},
        PointCase{"box_moved_and_scaled", Area::box({1, 1}), {{5, 5}, 0, {3, 1}}, {6.4f, 5}, true},
        PointCase{"offset_scaled", Area::box({1, 1}, {1, 0}), {{0, 0}, 0, {2, 2}}, {2, 0}, true},
        PointCase{"offset_scaled_misses_unscaled_spot",
                  Area::box({1, 1}, {1, 0}),
                  {{0, 0}, 0, {2, 2}},
                  {0.4f, 0},
                  false},
        PointCase{"circle_grows_by_larger_scale", Area::circle(1), {{0, 0}, 0, {1, 3}}, {2.9f, 0}, true},
        PointCase{"circle_outside", Area::circle(1), kHome, {0.75f, 0.75f}, false},
        PointCase{"u_notch", Area::polygon(kU), kHome, {1.5f, 2}, false},
        PointCase{"u_arm", Area::polygon(kU), kHome, {2.5f, 2}, true},
        PointCase{"u_mirrored", Area::polygon(kU), {{0, 0}, 0, {-1, 1}}, {-2.5f, 2}, true},
        PointCase{"zero_scale", Area::box({1, 1}), {{0, 0}, 0, {0, 0}}, {0.1f, 0}, false},
        // A press right on the centre of something shrunk to nothing finds nothing.
        PointCase{"zero_scale_box_centre", Area::box({1, 1}), {{2, 3}, 0, {0, 0}}, {2, 3}, false},
        PointCase{"zero_scale_circle_centre", Area::circle(1), {{2, 3}, 0, {0, 0}}, {2, 3}, false},
        PointCase{"polygon_too_short", Area::polygon({{0, 0}, {1, 1}}), kHome, {0.5f, 0.5f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::test
