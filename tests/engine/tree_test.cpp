// The object tree: effective activity, finding, parenting with world or
// local placement, children and sibling order.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// ---------------------------------------------------------------- activity

struct ActivityCase {
    // The root has no expected field: with no parent above it, its effective activity must equal
    // its own flag.
    bool root, mid, leaf;  // own flags
    bool mid_active, leaf_active;
    // GoogleTest finds this overload through the argument's namespace and uses it to show the
    // failing row; otherwise it would dump the struct's raw bytes.
    friend void PrintTo(const ActivityCase& c, std::ostream* os) {
        *os << "flags " << c.root << c.mid << c.leaf;
    }
};

class EffectiveActivity : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(EffectiveActivity, NeedsOwnFlagAndEveryParents) {
    // Each row builds a three-level chain with default flags, then switches the flags from the
    // root down. A parent change therefore has to reach descendants that already exist.
    const auto& c = GetParam();
    Stage stage;
    auto& root = stage.world.create("root");
    auto& mid = stage.world.create("mid", &root);
    auto& leaf = stage.world.create("leaf", &mid);
    root.set_active(c.root);
    mid.set_active(c.mid);
    leaf.set_active(c.leaf);
    EXPECT_EQ(root.active(), c.root);
    EXPECT_EQ(mid.active(), c.mid_active);
    EXPECT_EQ(leaf.active(), c.leaf_active);
    // active_self reports the object's own flag and ignores its parents. In the row with flags 1,
    // 0, 1 the leaf gives active() false but active_self() true.
    EXPECT_EQ(leaf.active_self(), c.leaf);
    // A lookup by name serves as a second witness of effective activity: an inactive leaf must not
    // be found even when its own flag is set.
    EXPECT_EQ(stage.world.find("leaf") != nullptr, c.leaf_active);
}

INSTANTIATE_TEST_SUITE_P(Flags, EffectiveActivity,
                         ::testing::Values(ActivityCase{true, true, true, true, true},
                                           ActivityCase{true, true, false, true, false},
                                           ActivityCase{true, false, true, false, false},
                                           ActivityCase{false, true, true, false, false},
                                           ActivityCase{false, false, false, false, false},
                                           ActivityCase{true, false, false, false, false}));

// ---------------------------------------------------------------- finding

// kitchen                       (tag Room)
//   bowl                        (tag Tool)
//     spoon                     (hidden)
//   shelf                       (hidden)
//     jar                       (tag Tool)
//   spoon                       (tag Tool)
// pantry
//   bowl                        (hidden)
//   bowl
//     lid
struct Kitchen {
    // Members are initialised in declaration order, so the stage must come first and each parent
    // before its children. This order also fixes the sibling order (bowl, shelf, spoon) that the
    // depth-first lookups depend on.
    Stage stage;
    World& w = stage.world;
    GameObject& kitchen = w.create("kitchen");
    GameObject& bowl = w.create("bowl", &kitchen);
    GameObject& hidden_spoon = w.create("spoon", &bowl);
    GameObject& shelf = w.create("shelf", &kitchen);
    GameObject& jar = w.create("jar", &shelf);
    GameObject& spoon = w.create("spoon", &kitchen);
    GameObject& pantry = w.create("pantry");
    // Created before second_bowl so that it is pantry's child 0. The lookups then have to step
    // over a hidden object with a matching name before they reach the active one.
    GameObject& hidden_bowl = w.create("bowl", &pantry);
    GameObject& second_bowl = w.create("bowl", &pantry);
    GameObject& lid = w.create("lid", &second_bowl);

    // Only three own flags are cleared. The jar keeps its flag and is inactive solely because of
    // the shelf, so showing the shelf is enough to bring it back.
    Kitchen() {
        kitchen.set_tag("Room");
        bowl.set_tag("Tool");
        jar.set_tag("Tool");
        spoon.set_tag("Tool");
        hidden_spoon.set_active(false);
        shelf.set_active(false);
        hidden_bowl.set_active(false);
    }
};

struct FindCase {
    const char* query;
    const char* found;  // its path, or nullptr
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << "find(\"" << c.query << "\")"; }
};

class FindByName : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindByName, SeesActiveObjectsOnly) {
    Kitchen k;
    GameObject* got = k.w.find(GetParam().query);
    if (!GetParam().found) {
        // The streamed message is evaluated only when the check fails, which is when got is not
        // null, so calling path() here never dereferences a null pointer.
        EXPECT_EQ(got, nullptr) << got->path();
    } else {
        // An ASSERT, because the checks after it dereference got.
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->path(), GetParam().found);
        // The path alone can't tell pantry's two bowls apart, since both read "pantry/bowl". The
        // activity check shows that the hidden one was not returned.
        EXPECT_TRUE(got->active());
    }
}

// A bare name matches at any depth, as "lid" does, while a query containing a slash is followed
// from a root, so "bowl/lid" finds nothing. A leading slash makes no difference.
INSTANTIATE_TEST_SUITE_P(Kitchen, FindByName,
                         ::testing::Values(FindCase{"kitchen", "kitchen"},    //
                                           FindCase{"bowl", "kitchen/bowl"},  // depth first, first root first
                                           FindCase{"spoon", "kitchen/spoon"},  // the hidden spoon is skipped
                                           FindCase{"jar", nullptr},            // under a hidden shelf
                                           FindCase{"shelf", nullptr},          //
                                           FindCase{"kitchen/bowl", "kitchen/bowl"},
                                           FindCase{"/kitchen/bowl", "kitchen/bowl"},
                                           FindCase{"kitchen/bowl/spoon", nullptr},
                                           FindCase{"kitchen/shelf/jar", nullptr},
                                           FindCase{"pantry/bowl", "pantry/bowl"},  // the active one of two
                                           FindCase{"pantry/bowl/lid", "pantry/bowl/lid"},
                                           FindCase{"bowl/lid", nullptr},  // a path starts at a root
                                           FindCase{"lid", "pantry/bowl/lid"}, FindCase{"cellar", nullptr}));

TEST(Find, PathSkipsTheHiddenTwin) {
    Kitchen k;
    // The hidden bowl comes first among pantry's children.
    ASSERT_EQ(k.pantry.child(0), &k.hidden_bowl);
    // Compares addresses, because the two bowls share one path. The first bowl has no lid, so a
    // search that settled on the first matching name would fail here.
    EXPECT_EQ(k.w.find("pantry/bowl/lid"), &k.lid);
    EXPECT_EQ(k.w.find("pantry/bowl"), &k.second_bowl);
}

TEST(Find, ByTagSeesActiveObjectsOnly) {
    Kitchen k;
    EXPECT_EQ(k.w.find_with_tag("Room"), &k.kitchen);
    // Both the bowl and the spoon qualify; the bowl wins because it comes first in depth-first
    // order.
    EXPECT_EQ(k.w.find_with_tag("Tool"), &k.bowl);
    EXPECT_EQ(k.w.find_with_tag("Cellar"), nullptr);
    std::vector<GameObject*> tools = k.w.find_all_with_tag("Tool");
    EXPECT_EQ(tools, (std::vector<GameObject*>{&k.bowl, &k.spoon}));  // not the jar on the hidden shelf
    // Showing the shelf makes the jar effectively active without touching the jar itself. It is
    // listed between bowl and spoon because the shelf sits between them: the order follows the
    // tree, not the moment of activation.
    k.shelf.set_active(true);
    EXPECT_EQ(k.w.find_all_with_tag("Tool"), (std::vector<GameObject*>{&k.bowl, &k.jar, &k.spoon}));
    EXPECT_TRUE(k.jar.compare_tag("Tool"));
}

TEST(Find, ChildLookupSeesHiddenObjectsToo) {
    Kitchen k;
    // The path is relative to the object it is called on, and neither the hidden shelf nor the
    // inactive jar below it stops the walk.
    EXPECT_EQ(k.kitchen.find_child("shelf/jar"), &k.jar);
    EXPECT_EQ(k.kitchen.find_child("bowl/spoon"), &k.hidden_spoon);
    // The first bowl is hidden and has no lid, so the lookup has to go on to the second bowl
    // instead of giving up at the first name match.
    EXPECT_EQ(k.pantry.find_child("bowl/lid"), &k.lid);
    // A bare name is matched against direct children only; the jar is a grandchild, so it needs
    // "shelf/jar".
    EXPECT_EQ(k.kitchen.find_child("jar"), nullptr);
    EXPECT_EQ(k.jar.path(), "kitchen/shelf/jar");
}

// ---------------------------------------------------------------- children

TEST(Children, ByIndexAndSiblingIndex) {
    Kitchen k;
    ASSERT_EQ(k.kitchen.child_count(), 3u);
    EXPECT_EQ(k.kitchen.child(0), &k.bowl);
    EXPECT_EQ(k.kitchen.child(1), &k.shelf);
    EXPECT_EQ(k.kitchen.child(2), &k.spoon);
    // An index equal to the count yields null, so callers can probe past the end.
    EXPECT_EQ(k.kitchen.child(3), nullptr);
    EXPECT_EQ(k.spoon.sibling_index(), 2);
    EXPECT_EQ(k.pantry.sibling_index(), 1);  // among the roots

    // The move shifts the others along: bowl, shelf, spoon becomes spoon, bowl, shelf, which takes
    // the bowl from index 0 to 1.
    k.spoon.set_sibling_index(0);
    EXPECT_EQ(k.kitchen.child(0), &k.spoon);
    EXPECT_EQ(k.bowl.sibling_index(), 1);
    k.spoon.set_sibling_index(99);  // past the end: last
    EXPECT_EQ(k.spoon.sibling_index(), 2);
    k.spoon.set_sibling_index(-3);  // before the start: first
    EXPECT_EQ(k.spoon.sibling_index(), 0);
    EXPECT_EQ(k.w.find("spoon"), &k.spoon);
}

// ---------------------------------------------------------------- parenting

void expect_near(Vec3 a, Vec3 b, const char* what) {
    // Placements pass through sines and cosines in float, so exact equality would fail on
    // rounding. The label says which quantity was off.
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

struct ParentCase {
    const char* name;
    // True keeps the world placement and lets the local values change; false keeps the local
    // values and lets the world placement follow the new parent.
    bool keep_world;
    bool to_root;  // unparent instead of moving under the tray
    friend void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }
};

class Reparent : public ::testing::TestWithParam<ParentCase> {};

// A cake on a turned, scaled plate moves to a turned, scaled tray (or to the root).
TEST_P(Reparent, KeepsWorldOrLocalPlacement) {
    const auto& c = GetParam();
    Stage stage;
    auto& plate = stage.world.create("plate");
    plate.set_position({2, 1, 0});
    plate.set_rotation(90);
    plate.set_scale({2, 2, 1});
    auto& tray = stage.world.create("tray");
    tray.set_position({-3, 4, 0});
    tray.set_rotation(-30);
    tray.set_scale({0.5f, 0.5f, 1});
    auto& cake = stage.world.create("cake", &plate);
    cake.set_position({1, 0, 0});
    cake.set_rotation(15);
    cake.set_scale({1.5f, 1.5f, 1});

    // In full: (1, 0) doubled is (2, 0), turned 90 degrees is (0, 2), and adding the plate's (2,
    // 1) gives (2, 3). Rotations add, 90 + 15 = 105, and scales multiply, 2 * 1.5 = 3.
    expect_near(cake.world_position(), {2, 3, 0}, "before");  // (1,0) turned 90 and doubled
    EXPECT_NEAR(cake.world_rotation(), 105, 1e-4);
    expect_near(cake.world_scale(), {3, 3, 1}, "before");

    // Both placements must be read before set_parent, which overwrites one or the other depending
    // on keep_world.
    const Vec3 wp = cake.world_position(), lp = cake.position();
    const float wr = cake.world_rotation(), lr = cake.rotation();
    const Vec3 ws = cake.world_scale(), ls = cake.scale();
    GameObject* target = c.to_root ? nullptr : &tray;
    cake.set_parent(target, c.keep_world);

    EXPECT_EQ(cake.parent(), target);
    EXPECT_EQ(plate.child_count(), 0u);
    // With the world placement kept under the tray, the local values must absorb the difference:
    // the rotation becomes 105 - (-30) = 135 and the scale 3 / 0.5 = 6.
    if (c.keep_world) {
        expect_near(cake.world_position(), wp, "world position");
        EXPECT_NEAR(cake.world_rotation(), wr, 1e-4);
        expect_near(cake.world_scale(), ws, "world scale");
    } else {
        expect_near(cake.position(), lp, "local position");
        EXPECT_FLOAT_EQ(cake.rotation(), lr);
        expect_near(cake.scale(), ls, "local scale");
        // Under the tray, (1, 0) is halved to (0.5, 0), turned -30 degrees to about (0.433, -0.25)
        // and moved by (-3, 4) to about (-2.567, 3.75). For a root, local and world coordinates
        // are the same.
        Vec3 expected = target ? target->to_world(lp) : lp;
        expect_near(cake.world_position(), expected, "world from local");
    }
    if (c.to_root) {
        // An unparented object joins the end of the root list, after plate and tray.
        EXPECT_EQ(stage.world.roots().back().get(), &cake);
        EXPECT_EQ(cake.path(), "cake");
    } else {
        EXPECT_EQ(tray.child(0), &cake);
        EXPECT_EQ(cake.path(), "tray/cake");
    }
    // The round trip back into world space agrees with the stored placement.
    expect_near(cake.to_local(cake.world_position()), {0, 0, 0}, "own origin");
}

// The rows cover both placements for both targets. The last argument turns each row's name into
// the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Placement, Reparent,
                         ::testing::Values(ParentCase{"KeepWorld", true, false},
                                           ParentCase{"KeepLocal", false, false},
                                           ParentCase{"ToRootKeepWorld", true, true},
                                           ParentCase{"ToRootKeepLocal", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reparent, SetWorldPositionUnderATurnedParent) {
    Stage stage;
    auto& plate = stage.world.create("plate");
    plate.set_position({2, 1, 0});
    plate.set_rotation(90);
    plate.set_scale({2, 2, 1});
    auto& cake = stage.world.create("cake", &plate);
    // Worked backwards: (0, 1) minus the plate's (2, 1) is (-2, 0), turned back by 90 degrees is
    // (0, 2), and halved is (0, 1).
    cake.set_world_position({0, 1, 0});
    expect_near(cake.position(), {0, 1, 0}, "local");  // 2 left of the plate is 1 up in its turned frame
    expect_near(cake.world_position(), {0, 1, 0}, "world");
}

TEST(Reparent, RefusesCyclesAndKeepsActivityInStep) {
    Stage stage;
    auto& a = stage.world.create("a");
    auto& b = stage.world.create("b", &a);
    // A refused move leaves the tree as it was: a stays a root, with b still below it.
    a.set_parent(&b);  // b is a's child: refused
    EXPECT_EQ(a.parent(), nullptr);
    a.set_parent(&a);
    EXPECT_EQ(a.parent(), nullptr);

    auto& hidden = stage.world.create("hidden");
    hidden.set_active(false);
    stage.probe(b);
    // Empties the log so that the next take holds only what the reparenting causes.
    stage.log.take();
    // b's own flag never changes; its effective activity follows the new parent, and the probe
    // hears of each change once.
    b.set_parent(&hidden);
    EXPECT_EQ(stage.log.take(), "b:hidden");
    b.set_parent(&a);
    EXPECT_EQ(stage.log.take(), "b:shown");
}

// Moving a live object under an object outside the running tree (a template)
// takes it out of the frame; moving it back runs it again, once a frame.
TEST(Reparent, LeavingAndRejoiningTheRunningTreeKeepsOneCallAFrame) {
    Stage stage;
    auto& prop = stage.world.create("prop");
    stage.probe(prop);
    stage.frame();
    stage.log.take();

    auto shelf = stage.world.create_detached("shelf");
    prop.set_parent(shelf.get());
    EXPECT_EQ(stage.log.take(), "prop:hidden");
    EXPECT_FALSE(prop.live());
    // Each frame writes one bar, so two bars with nothing after them mean that two frames ran
    // without calling the prop.
    stage.frames(2);
    EXPECT_EQ(stage.log.take(), "| |");

    prop.set_parent(nullptr);  // rejoins before the retired entry was swept
    EXPECT_TRUE(prop.live());
    EXPECT_EQ(stage.log.take(), "prop:shown");
    // Exactly one call follows each bar. If rejoining added a second entry beside the old one, the
    // prop would be called twice in a frame.
    stage.frames(2);
    EXPECT_EQ(stage.log.take(), "| prop:frame | prop:frame");
}

}  // namespace
}  // namespace gb::test
