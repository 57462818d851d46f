/*
 * Checks which points of a sprite are visible under picture masks, and how far a distortion moves
 * a point. The mask fixture builds one scene: two round stamps, an upright box, two masks that are
 * switched off, and three sprites, one for each mask interaction used here. The tests then ask
 * visible_at about world points, changing stamps, ranges or switches between the questions. The
 * distortion test needs no world and calls its offset function directly with a time.
 */
#include "platform/engine/mask.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

using gb::MaskInteraction;
using gb::PictureMask;
using gb::Sprite;
using gb::Vec3;

// A cream picture and stamps like the creaming step makes them: copies of a
// round stamp template under a small-scaled parent, plus a few others.
class MaskTest : public ::testing::Test {
protected:
    MaskTest() {
        stamp_template = w.create_detached("stamp");
        stamp_template->add<PictureMask>().picture = "stamp_round";

        auto& parent = w.create("ParentObj");
        // The stamps' local scales only make sense together with this one: 0.02 x 50 = 1 gives
        // radius 0.5, and 0.02 x 42 = 0.84 gives radius 0.42.
        parent.set_scale({0.02f, 0.02f, 1});
        stamp_at({0, 0}, parent, {50, 50, 1});  // radius 0.5 in the world
        stamp_at({3, 0}, parent, {42, 42, 1});  // radius 0.42

        // Once turned, the box reaches 0.5 to each side in x and from 2 to 4 in y.
        auto& box = w.create("bite");  // a 2 x 1 box turned upright at (0, 3)
        auto& bm = box.add<PictureMask>();
        bm.shape = gb::MaskShape::Box;
        bm.size = {2, 1};
        box.set_position({0, 3, 0});
        box.set_rotation(90);

        // The two switched-off masks stand apart from the working ones, so at their points nothing
        // else can decide the answer.
        auto& off = w.create("disabled stamp");
        off.add<PictureMask>().set_enabled(false);
        off.set_position({-3, 0, 0});
        auto& hidden = w.create("hidden stamp");
        hidden.add<PictureMask>();
        hidden.set_position({-5, 0, 0});
        hidden.set_active(false);

        inside = &sprite("cream", MaskInteraction::VisibleInsideMask);
        outside = &sprite("cake", MaskInteraction::VisibleOutsideMask);
        plain = &sprite("plate", MaskInteraction::None);
    }
    // The scale is local but the position is in the world, so the parent's 0.02 does not shrink
    // the given coordinates.
    void stamp_at(gb::Vec2 world_xy, gb::GameObject& parent, Vec3 local_scale) {
        auto& s = w.instantiate(*stamp_template, &parent);
        s.set_scale(local_scale);
        s.set_world_position({world_xy.x, world_xy.y, -2});
    }
    Sprite& sprite(const char* name, MaskInteraction m) {
        auto& s = w.create(name).add<Sprite>();
        s.mask_interaction = m;
        return s;
    }

    // The world is built with the registry, so the registry has to be declared first.
    gb::ScriptRegistry reg;
    gb::World w{reg};
    std::shared_ptr<gb::GameObject> stamp_template;
    Sprite* inside = nullptr;
    Sprite* outside = nullptr;
    Sprite* plain = nullptr;
};

TEST_F(MaskTest, VisibleAtFollowsTheStampsAndTheInteraction) {
    struct Case {
        const char* name;
        Vec3 point;
        bool covered;
    };
    // The points are picked so that a simpler rule would fail. (0.4, 0.4) is 0.57 from the centre,
    // outside the circle though inside its bounding square. 0.45 from the second stamp is past
    // 0.42 but would be within an unscaled 0.5. (0.4, 3.9) is in the box only because it is
    // turned.
    const Case cases[] = {
        {"inside the first stamp", {0.4f, 0, 0}, true},
        {"beyond its rim diagonally", {0.4f, 0.4f, 0}, false},
        {"inside the scaled copy", {3.4f, 0, 0}, true},
        {"just past the scaled copy", {3.45f, 0, 0}, false},
        {"inside the turned box", {0.4f, 3.9f, 0}, true},
        {"beside the turned box", {0.9f, 3, 0}, false},
        {"on a disabled stamp", {-3, 0, 0}, false},
        {"on a hidden stamp", {-5, 0, 0}, false},
        {"a point with another depth", {0, 0, 7}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gb::visible_at(*inside, c.point), c.covered);
        EXPECT_EQ(gb::visible_at(*outside, c.point), !c.covered);
        EXPECT_TRUE(gb::visible_at(*plain, c.point));
    }
}

TEST_F(MaskTest, AlwaysVisibleSwitchUnmasksAndRestores) {
    // No mask of the fixture reaches this point, so the inside sprite shows here only while the
    // switch is on.
    const Vec3 bare{8, 8, 0};
    EXPECT_FALSE(gb::visible_at(*inside, bare));
    gb::set_always_visible(*inside, true);
    EXPECT_TRUE(gb::is_always_visible(*inside));
    EXPECT_TRUE(gb::visible_at(*inside, bare));
    EXPECT_EQ(inside->mask_interaction, MaskInteraction::VisibleInsideMask);  // kept for later
    gb::set_always_visible(*inside, false);
    EXPECT_FALSE(gb::visible_at(*inside, bare));
    EXPECT_FALSE(gb::is_always_visible(*outside));
    gb::set_always_visible(*outside, false);  // switching off what was never on adds nothing
    EXPECT_EQ(outside->game_object().get<gb::MaskOverride>(), nullptr);
}

TEST_F(MaskTest, NewStampsCountAtOnceAndDestroyedOnesStop) {
    const Vec3 p{6, -2, 0};
    EXPECT_FALSE(gb::visible_at(*inside, p));
    auto& parent = *w.find("ParentObj");
    stamp_at({6, -2}, parent, {42, 42, 1});
    EXPECT_TRUE(gb::visible_at(*inside, p));
    // The newest stamp is expected to be the parent's last child. The check that it is gone comes
    // after one step.
    w.destroy(*parent.children().back());
    w.step(1.0 / 60);
    EXPECT_FALSE(gb::visible_at(*inside, p));
}

TEST_F(MaskTest, CustomRangeLimitsWhichSpritesAStampAffects) {
    auto& o = w.create("ranged");
    auto& m = o.add<PictureMask>();
    m.custom_range = true;
    m.range_back = 0;
    m.range_front = 5;
    o.set_position({10, 0, 0});
    // Order 5 equals range_front and still counts, so the front end is inclusive, while 6 is
    // already out.
    inside->order = 5;
    EXPECT_TRUE(gb::visible_at(*inside, {10, 0, 0}));
    inside->order = 6;
    EXPECT_FALSE(gb::visible_at(*inside, {10, 0, 0}));
}

// The point lies under the first stamp, where both sprites would otherwise show. One is turned off
// by its component, the other by its object.
TEST_F(MaskTest, HiddenOrDisabledSpritesShowNowhere) {
    plain->set_enabled(false);
    EXPECT_FALSE(gb::visible_at(*plain, {0, 0, 0}));
    inside->game_object().set_active(false);
    EXPECT_FALSE(gb::visible_at(*inside, {0, 0, 0}));
}

TEST(Distortion, OffsetsFollowTheSwitches) {
    gb::Distortion d;
    const gb::Vec2 top_right{0.5f, 0.5f};
    for (double t : {0.0, 0.1, 0.37}) {
        gb::Vec2 o = gb::distortion_offset(d, top_right, t);
        EXPECT_EQ(o.x, 0);
        EXPECT_EQ(o.y, 0);
    }
    d.wave = {true, 0.1f, 2, 1};
    // The limits start the wrong way round so that the first sample replaces both.
    float lo = 1, hi = -1;
    for (int i = 0; i < 100; ++i) {
        gb::Vec2 o = gb::distortion_offset(d, {0.1f, 0}, i * 0.01);
        EXPECT_EQ(o.x, 0);
        EXPECT_LE(std::fabs(o.y), 0.1f + 1e-6f);
        lo = std::min(lo, o.y);
        hi = std::max(hi, o.y);
    }
    EXPECT_GT(hi - lo, 0.15f);  // it moves over a second, through most of its amplitude

    d.wave.on = false;
    d.jelly = {true, 0.08f, 1, 2};
    EXPECT_EQ(gb::distortion_offset(d, {0, -0.5f}, 0.125).y, 0);  // the bottom edge stays put
    EXPECT_NE(gb::distortion_offset(d, top_right, 0.125).x, 0);
    // The jelly itself is still on here, so this shows that the component's own switch overrides
    // it, for any_on as well.
    d.set_enabled(false);
    EXPECT_EQ(gb::distortion_offset(d, top_right, 0.125).x, 0);
    EXPECT_FALSE(d.any_on());
}

}  // namespace
