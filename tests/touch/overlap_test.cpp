// Overlap begin/end events: which pairs report, run-time changes during an
// overlap, destroys, shapes and transforms, and dynamic bodies.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/touch/touch_fixture.h"

namespace gb::test {
namespace {

// ---------------------------------------------------------------- which pairs report

enum class Space { World, Ui };

// Two objects placed half a box apart, so their shapes would meet in every case; whether a pair is
// reported then depends on the bodies, the area kinds and the spaces alone. An empty expect means
// no pair at all.
struct PairCase {
    const char* name;
    bool body_a, body_b;
    AreaKind kind_a, kind_b;
    Space space_a, space_b;
    Log expect;
};

class PairRules : public testing::TestWithParam<PairCase> {};

TEST_P(PairRules, ReportOnlyMatchingPairsWithABody) {
    const PairCase& c = GetParam();
    TouchWorld t;
    GameObject& ui = t.canvas("canvas", 0);
    // Half a box apart: 0.5 world units, or the same on screen in canvas pixels.
    auto place = [&](const char* name, Space s, float x, AreaKind kind, bool body) -> GameObject& {
        // 108 canvas pixels stand for one world unit. A canvas box is 108 wide and "b" sits 54
        // pixels along, the same half-box shift as 0.5 between world boxes of size 1.
        float k = s == Space::Ui ? 108.0f : 1.0f;
        GameObject& o = t.object(name, {x * k, 0, 0}, s == Space::Ui ? &ui : nullptr);
        t.box(o, {k, k}, kind);
        if (body) o.add<Body>();
        return o;
    };
    GameObject& a = place("a", c.space_a, 0, c.kind_a, c.body_a);
    GameObject& b = place("b", c.space_b, 0.5f, c.kind_b, c.body_b);
    t.step();
    EXPECT_EQ(t.take(), c.expect);
    // The direct query has to agree with the events: it is true exactly when the case expects some
    // to be logged.
    EXPECT_EQ(t.overlaps.overlapping(a, b, c.kind_a), !c.expect.empty());
    t.step(3);
    EXPECT_TRUE(t.take().empty()) << "a lasting overlap begins once";
}

// Each side hears about the other, and "a" comes first because its area joined first, even when
// only "b" has the body.
const Log kBegin2D = {"a begin b 2D", "b begin a 2D"};

// One body on either side is enough, and bodies on both sides still give a single pair of events.
// Areas of different kinds don't meet, nor does a canvas area meet a world area, even with two
// bodies.
INSTANTIATE_TEST_SUITE_P(
    Overlap, PairRules,
    testing::Values(
        PairCase{"no_body", false, false, AreaKind::TwoD, AreaKind::TwoD, Space::World, Space::World, {}},
        PairCase{"body_on_first", true, false, AreaKind::TwoD, AreaKind::TwoD, Space::World, Space::World,
                 kBegin2D},
        PairCase{"body_on_second", false, true, AreaKind::TwoD, AreaKind::TwoD, Space::World, Space::World,
                 kBegin2D},
        PairCase{"bodies_on_both", true, true, AreaKind::TwoD, AreaKind::TwoD, Space::World, Space::World,
                 kBegin2D},
        PairCase{"both_3d",
                 true,
                 false,
                 AreaKind::ThreeD,
                 AreaKind::ThreeD,
                 Space::World,
                 Space::World,
                 {"a begin b 3D", "b begin a 3D"}},
        PairCase{"2d_meets_3d", true, true, AreaKind::TwoD, AreaKind::ThreeD, Space::World, Space::World, {}},
        PairCase{"both_on_canvas", true, false, AreaKind::TwoD, AreaKind::TwoD, Space::Ui, Space::Ui,
                 kBegin2D},
        PairCase{
            "canvas_meets_world", true, true, AreaKind::TwoD, AreaKind::TwoD, Space::Ui, Space::World, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- changes during an overlap

// "cake" carries the body and overlaps "plate".
struct Table {
    // Must stay the first member: the members below are initialised in declaration order and build
    // their objects through it.
    TouchWorld t;
    GameObject& cake = t.object("cake");
    // The plate covers x from 0 to 1 and the cake from -0.5 to 0.5, so they share half a box until
    // a case changes something.
    GameObject& plate = t.object("plate", {0.5f, 0, 0});
    Area* cake_area = &t.box(cake, {1, 1});
    Area* plate_area = &t.box(plate, {1, 1});
    Body* body = &cake.add<Body>();
};

// One way to break the cake and plate overlap, with the events it should cause. An empty undo
// marks a change that can't be taken back, such as destroying an object.
struct ChangeCase {
    const char* name;
    std::function<void(Table&)> change;
    int frames;  // frames until the end is heard
    Log expect;
    std::function<void(Table&)> undo;  // restores the overlap, when it can be
};

const Log kEndBoth = {"cake end plate 2D", "plate end cake 2D"};
const Log kBeginBoth = {"cake begin plate 2D", "plate begin cake 2D"};

class OverlapChanges : public testing::TestWithParam<ChangeCase> {};

// Starts from a reported overlap, applies the change and checks that the end comes on the expected
// frame, once, with the pair dropped. Where there is an undo, the next step must report a fresh
// begin to both sides.
TEST_P(OverlapChanges, EndAtTheNextPassAndBeginAgainOnUndo) {
    const ChangeCase& c = GetParam();
    Table s;
    s.t.step();
    ASSERT_EQ(s.t.take(), kBeginBoth);

    c.change(s);
    // Runs frames - 1 silent steps: none when the end is due at once, and one for destroy(), which
    // leaves the component or object in place until the frame ends, so that the pass of the first
    // step still finds it.
    for (int f = 1; f < c.frames; ++f) {
        s.t.step();
        EXPECT_TRUE(s.t.log.empty()) << "no end before frame " << c.frames;
    }
    s.t.step();
    EXPECT_EQ(s.t.take(), c.expect);
    EXPECT_EQ(s.t.overlaps.pair_count(), 0u);
    s.t.step(2);
    EXPECT_TRUE(s.t.take().empty());

    if (!c.undo) return;
    c.undo(s);
    s.t.step();
    // Who hears first follows the order areas joined in, which an undo may change.
    Log again = s.t.take();
    // Sorting puts "cake begin" before "plate begin", which is the order kBeginBoth already has,
    // so either hearing order passes.
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, kBeginBoth);
}

// The undo for the destroyed body puts the new one on the plate instead of the cake, which also
// shows that either side may carry it; Kinematic keeps the plate from falling away. When an object
// is hidden or destroyed, the survivor alone is told of the end, so those cases expect one line
// instead of two.
INSTANTIATE_TEST_SUITE_P(
    Overlap, OverlapChanges,
    testing::Values(ChangeCase{"body_removed", [](Table& s) { s.cake.remove_component(*s.body); }, 1,
                               kEndBoth, [](Table& s) { s.cake.add<Body>(); }},
                    ChangeCase{"body_destroyed_at_frame_end", [](Table& s) { s.t.world.destroy(*s.body); }, 2,
                               kEndBoth, [](Table& s) { s.plate.add<Body>().type = BodyType::Kinematic; }},
                    ChangeCase{"body_disabled", [](Table& s) { s.body->set_enabled(false); }, 1, kEndBoth,
                               [](Table& s) { s.body->set_enabled(true); }},
                    ChangeCase{"plate_area_disabled", [](Table& s) { s.plate_area->set_enabled(false); }, 1,
                               kEndBoth, [](Table& s) { s.plate_area->set_enabled(true); }},
                    ChangeCase{"cake_area_removed", [](Table& s) { s.cake.remove_component(*s.cake_area); },
                               1, kEndBoth,
                               [](Table& s) {
                                   // This is a new area that joins after the plate's, so the
                                   // hearing order may differ from the first time.
                                   s.t.box(s.cake, {1, 1});
                               }},
                    ChangeCase{"cake_area_turned_3d",
                               [](Table& s) { s.cake_area->area_kind = AreaKind::ThreeD; }, 1, kEndBoth,
                               [](Table& s) { s.cake_area->area_kind = AreaKind::TwoD; }},
                    ChangeCase{"plate_moved_away",
                               [](Table& s) {
                                   // The plate now covers x from 2.5 to 3.5, well clear of the
                                   // cake's edge at 0.5.
                                   s.plate.set_position({3, 0, 0});
                               },
                               1, kEndBoth,
                               [](Table& s) {
                                   s.plate.set_position({0.5f, 0, 0});
                               }},
                    // A hidden object's scripts hear nothing; the other one does.
                    ChangeCase{"plate_hidden",
                               [](Table& s) { s.plate.set_active(false); },
                               1,
                               {"cake end plate 2D"},
                               [](Table& s) { s.plate.set_active(true); }},
                    ChangeCase{"plate_destroyed_now",
                               [](Table& s) { s.t.world.destroy_now(s.plate); },
                               1,
                               {"cake end plate 2D"},
                               nullptr},
                    ChangeCase{"plate_destroyed_at_frame_end",
                               [](Table& s) { s.t.world.destroy(s.plate); },
                               2,
                               {"cake end plate 2D"},
                               nullptr},
                    ChangeCase{"cake_with_body_destroyed",
                               [](Table& s) { s.t.world.destroy_now(s.cake); },
                               1,
                               {"plate end cake 2D"},
                               nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- handlers that change the scene

TEST(Overlap, HandlerDestroyingTheOtherObjectEndsThePairForTheSurvivor) {
    TouchWorld t;
    GameObject& bowl = t.object("bowl");
    GameObject& egg = t.object("egg", {0.2f, 0, 0});
    t.box(bowl, {1, 1});
    t.box(egg, {1, 1});
    bowl.add<Body>();
    // The bowl joined first and so hears first. Its handler destroys the egg while the same pair
    // is still being reported, so the egg's own begin is never logged and the system must not
    // touch the egg again.
    bowl.get<Recorder>()->on_begin = [&](GameObject& other) { t.world.destroy_now(other); };
    t.step();
    EXPECT_EQ(t.take(), (Log{"bowl begin egg 2D"}));
    // The end isn't sent from inside the begin handler; the bowl hears it on the next pass, still
    // with the egg's name although the egg is gone.
    t.step();
    EXPECT_EQ(t.take(), (Log{"bowl end egg 2D"}));
    EXPECT_EQ(t.overlaps.pair_count(), 0u);
}

TEST(Overlap, ThrowingHandlerIsReportedAndTheOthersStillHear) {
    TouchWorld t;
    GameObject& a = t.object("a");
    GameObject& b = t.object("b", {0.2f, 0, 0});
    t.box(a, {1, 1});
    t.box(b, {1, 1});
    a.add<Body>();
    // Only "a" throws. Its line is still in the log, "b" still hears its begin, and the world
    // counts one script error and keeps its text.
    a.get<Recorder>()->throw_on_begin = true;
    t.step();
    EXPECT_EQ(t.take(), kBegin2D);
    EXPECT_EQ(t.world.script_errors(), 1);
    EXPECT_NE(t.world.last_script_error().find("spilt the milk"), std::string::npos);
}

TEST(Overlap, SeveralAreasMakeOnePairAndAnObjectNeverMeetsItself) {
    TouchWorld t;
    GameObject& tray = t.object("tray");
    t.box(tray, {1, 1});
    // This second box covers x from -0.2 to 0.8 and overlaps the first, from -0.5 to 0.5. Both
    // belong to the tray, so even with a body on it nothing is reported.
    t.box(tray, {1, 1}).offset = {0.3f, 0};
    tray.add<Body>();
    t.step();
    EXPECT_TRUE(t.take().empty());

    // The cup covers x from 0.1 to 1.1 and meets both of the tray's boxes, yet each object hears
    // one begin: pairs are counted by object, not by area.
    GameObject& cup = t.object("cup", {0.6f, 0, 0});
    t.box(cup, {1, 1});
    t.step();
    EXPECT_EQ(t.take(), (Log{"tray begin cup 2D", "cup begin tray 2D"}));
    tray.get_all<Area>()[0]->set_enabled(false);  // the other area still holds the pair
    t.step();
    EXPECT_TRUE(t.take().empty());
}

TEST(Overlap, HiddenObjectsJoinWhenShown) {
    TouchWorld t;
    GameObject& a = t.object("a");
    GameObject& b = t.object("b", {0.2f, 0, 0});
    t.box(a, {1, 1});
    t.box(b, {1, 1});
    a.add<Body>();
    // Hidden before the first step, so the overlap has to be found when the object is shown, not
    // when its area was added.
    b.set_active(false);
    t.step(2);
    EXPECT_TRUE(t.take().empty());
    b.set_active(true);
    t.step();
    EXPECT_EQ(t.take(), kBegin2D);
}

// ---------------------------------------------------------------- shapes and transforms

struct ShapeCase {
    const char* name;
    // The probe is neither turned nor scaled; rotation, in degrees, and scale are applied to the
    // other object only.
    Area probe;  // on "probe", which carries the body
    Vec3 probe_at;
    Area other;
    Vec3 other_at;
    float other_rotation;
    Vec3 other_scale;
    bool overlap;
};

class OverlapShapes : public testing::TestWithParam<ShapeCase> {};

// Asks the system directly after one step instead of reading events, so a failure points at the
// geometry and not at the reporting. The body on the probe is still needed for the pair to count.
TEST_P(OverlapShapes, FollowShapeAndPlacement) {
    const ShapeCase& c = GetParam();
    TouchWorld t;
    GameObject& probe = t.object("probe", c.probe_at);
    probe.add<Area>(c.probe);
    probe.add<Body>();
    GameObject& other = t.object("other", c.other_at);
    other.set_rotation(c.other_rotation);
    other.set_scale(c.other_scale);
    other.add<Area>(c.other);
    t.step();
    EXPECT_EQ(t.overlaps.overlapping(probe, other, AreaKind::TwoD), c.overlap);
}

Area offset_box(Vec2 size, Vec2 offset) {
    return Area::box(size, offset);
}
// A "U": the notch is x in (1, 2), y in (1, 3).
const std::vector<Vec2> kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// Corners of a regular ten-sided polygon, counterclockwise from (r, 0); 0.6283185 is a tenth of a
// full turn in radians.
std::vector<Vec2> decagon(float r) {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) v.push_back({r * std::cos(i * 0.6283185f), r * std::sin(i * 0.6283185f)});
    return v;
}
// Reaches 0.2 each way, so at x = 1.5 it covers 1.3 to 1.7 and fits inside the notch of the "U"
// without touching an arm.
const Area kSmall = Area::box({0.4f, 0.4f});
const Area kUnit = Area::box({1, 1});

// Several cases sit where a bounding-box test would be wrong. Circles 0.72 apart on both axes are
// about 1.02 apart, more than their radii together. The unit box at {0.9, 0.9} has its nearest
// corner at {0.4, 0.4}, about 0.57 from the centre of a 0.5 circle. An offset follows the object:
// -1 scaled by 2 from x = 3 centres the box at 1, and {2, 0} turned by 90 degrees from {0, -2}
// lands on the origin. "ten_sided_inside" lies wholly within the polygon, so containment counts as
// overlap, not just crossing edges.
INSTANTIATE_TEST_SUITE_P(
    Overlap, OverlapShapes,
    testing::Values(
        ShapeCase{"boxes_near", kUnit, {}, kUnit, {0.9f, 0, 0}, 0, {1, 1, 1}, true},
        ShapeCase{"boxes_apart", kUnit, {}, kUnit, {1.1f, 0, 0}, 0, {1, 1, 1}, false},
        ShapeCase{"circles_apart_diagonally",
                  Area::circle(0.5f),
                  {},
                  Area::circle(0.5f),
                  {0.72f, 0.72f, 0},
                  0,
                  {1, 1, 1},
                  false},
        ShapeCase{"circles_touching",
                  Area::circle(0.5f),
                  {},
                  Area::circle(0.5f),
                  {0.99f, 0, 0},
                  0,
                  {1, 1, 1},
                  true},
        ShapeCase{
            "box_corner_misses_circle", Area::circle(0.5f), {}, kUnit, {0.9f, 0.9f, 0}, 0, {1, 1, 1}, false},
        ShapeCase{"bar_lying", kSmall, {0, 0.9f, 0}, Area::box({2, 0.2f}), {}, 0, {1, 1, 1}, false},
        ShapeCase{"bar_turned_upright", kSmall, {0, 0.9f, 0}, Area::box({2, 0.2f}), {}, 90, {1, 1, 1}, true},
        ShapeCase{"scaled_up_reaches", kUnit, {}, kUnit, {1.2f, 0, 0}, 0, {2, 2, 1}, true},
        ShapeCase{"scaled_to_zero", kUnit, {}, kUnit, {}, 0, {0, 0, 1}, false},
        ShapeCase{"offset_reaches", kUnit, {}, offset_box({1, 1}, {-1.5f, 0}), {2, 0, 0}, 0, {1, 1, 1}, true},
        ShapeCase{"offset_scales_with_object",
                  kUnit,
                  {},
                  offset_box({1, 1}, {-1, 0}),
                  {3, 0, 0},
                  0,
                  {2, 2, 1},
                  true},
        ShapeCase{"offset_turns_with_object",
                  kUnit,
                  {},
                  offset_box({1, 1}, {2, 0}),
                  {0, -2, 0},
                  90,
                  {1, 1, 1},
                  true},
        ShapeCase{"u_notch_is_empty", kSmall, {1.5f, 2, 0}, Area::polygon(kU), {}, 0, {1, 1, 1}, false},
        ShapeCase{"u_left_arm", kSmall, {0.5f, 2, 0}, Area::polygon(kU), {}, 0, {1, 1, 1}, true},
        ShapeCase{"u_base", kSmall, {1.5f, 0.5f, 0}, Area::polygon(kU), {}, 0, {1, 1, 1}, true},
        ShapeCase{"u_mirrored_by_scale", kSmall, {-0.5f, 2, 0}, Area::polygon(kU), {}, 0, {-1, 1, 1}, true},
        ShapeCase{"u_mirrored_notch", kSmall, {-1.5f, 2, 0}, Area::polygon(kU), {}, 0, {-1, 1, 1}, false},
        ShapeCase{"ten_sided_inside",
                  Area::box({0.2f, 0.2f}),
                  {0.8f, 0, 0},
                  Area::polygon(decagon(1)),
                  {},
                  0,
                  {1, 1, 1},
                  true},
        ShapeCase{"ten_sided_outside",
                  Area::box({0.2f, 0.2f}),
                  {1.2f, 0, 0},
                  Area::polygon(decagon(1)),
                  {},
                  0,
                  {1, 1, 1},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Overlap, ChildAreasUseTheWorldPlacement) {
    TouchWorld t;
    GameObject& probe = t.object("probe", {4, 0, 0});
    t.box(probe, {0.4f, 0.4f});
    probe.add<Body>();
    GameObject& arm = t.world.create("arm");
    // The hand's local {0, 2} is scaled to {0, 4} and then turned by -90 degrees to {4, 0}, right
    // on the probe. Its box grows from 0.5 to 1 wide with the arm.
    arm.set_rotation(-90);
    arm.set_scale({2, 2, 1});
    GameObject& hand = t.object("hand", {0, 2, 0}, &arm);  // 2 up in the arm, 4 right in the world
    t.box(hand, {0.5f, 0.5f});
    t.step();
    EXPECT_TRUE(t.overlaps.overlapping(probe, hand, AreaKind::TwoD));
    // Turning the arm the other way carries the hand to {-4, 0}. The hand itself was not touched,
    // so its placement must be worked out again from its parent.
    arm.set_rotation(90);
    t.step();
    EXPECT_FALSE(t.overlaps.overlapping(probe, hand, AreaKind::TwoD));
}

// ---------------------------------------------------------------- dynamic bodies

struct FallCase {
    const char* name;
    BodyType type;
    float gravity_scale;
    bool ui;
    float drop;  // after one second, in the object's units
};

class Falling : public testing::TestWithParam<FallCase> {};

// Steps a body without any area for 60 frames and checks that its object moved by the expected
// drop on y, with x and depth unchanged.
TEST_P(Falling, DynamicBodiesFallAndTheirObjectFollows) {
    const FallCase& c = GetParam();
    TouchWorld t;
    GameObject* parent = c.ui ? &t.canvas("canvas", 0) : nullptr;
    GameObject& crumb = t.object("crumb", {1, 2, 0.5f}, parent);
    Body& b = crumb.add<Body>();
    b.type = c.type;
    b.gravity_scale = c.gravity_scale;
    t.step(60);
    // 60 steps of semi-implicit Euler: g * dt^2 * (1 + ... + 60).
    EXPECT_NEAR(crumb.position().y, 2 - c.drop, std::abs(c.drop) * 1e-3f + 1e-4f);
    EXPECT_FLOAT_EQ(crumb.position().x, 1);
    EXPECT_FLOAT_EQ(crumb.position().z, 0.5f);
    if (c.type == BodyType::Dynamic) {
        // The drop is g * 30.5 / 60, so multiplying by 60 / 30.5 gives back the speed after one
        // second: 9.81 downwards in the world, and 108 times that on a canvas, where velocity is
        // in pixels too.
        EXPECT_NEAR(b.velocity.y, -c.drop * 60 / 30.5f, std::abs(c.drop) * 1e-2f + 1e-4f);
    }
}

// 1 + ... + 60 is 1830 and dt^2 is 1/3600, which gives about 4.987. That is slightly more than the
// 4.905 of exact motion because each step moves with the speed already raised by that step.
constexpr float kOneSecondDrop = 9.81f * 1830 / 3600;

INSTANTIATE_TEST_SUITE_P(
    Overlap, Falling,
    testing::Values(FallCase{"world", BodyType::Dynamic, 1, false, kOneSecondDrop},
                    FallCase{"half_gravity", BodyType::Dynamic, 0.5f, false, kOneSecondDrop / 2},
                    FallCase{"no_gravity", BodyType::Dynamic, 0, false, 0},
                    FallCase{"kinematic_stays", BodyType::Kinematic, 1, false, 0},
                    FallCase{"canvas_pixels", BodyType::Dynamic, 1, true, kOneSecondDrop * 108}),
    [](const auto& info) { return std::string(info.param.name); });

// The piece's lower edge starts at 2.85 and has 4.35 to fall to the bowl's top edge, which takes
// about 57 frames; the limit of 120 just stops the loop if no event ever comes.
TEST(Overlap, FallingPieceLandsInTheBowl) {
    TouchWorld t;
    GameObject& piece = t.object("piece", {0, 3, 0});
    t.box(piece, {0.3f, 0.3f});
    piece.add<Body>().type = BodyType::Dynamic;
    GameObject& bowl = t.object("bowl", {0, -2, 0});
    t.box(bowl, {2, 1});
    int frames = 0;
    while (t.log.empty() && frames < 120) {
        t.step();
        ++frames;
    }
    ASSERT_EQ(t.take(), (Log{"piece begin bowl 2D", "bowl begin piece 2D"}));
    // It is reported on the frame it first reaches the bowl's top edge (-1.5).
    EXPECT_LT(piece.position().y - 0.15f, -1.5f);
    // At the moment of contact the piece moves about 0.155 a frame, so an overshoot under 0.2
    // means the overlap was noticed on the first frame it existed.
    EXPECT_GT(piece.position().y - 0.15f, -1.5f - 0.2f);
}

TEST(Overlap, ScriptsCanMoveAndStopADynamicBody) {
    TouchWorld t;
    GameObject& piece = t.object("piece");
    Body& b = piece.add<Body>();
    b.type = BodyType::Dynamic;
    b.velocity = {3, 0};
    t.step(30);
    // Thirty steps are half a second, so a sideways speed of 3 covers 1.5; gravity acts on y
    // alone.
    EXPECT_NEAR(piece.position().x, 1.5f, 1e-3f);
    piece.set_position({0, 5, 0});  // picked up by a script: the fall goes on from there
    t.step();
    EXPECT_LT(piece.position().y, 5.0f);
    EXPECT_GT(piece.position().y, 4.5f);
    // One step at speed 3 is 0.05, counted from the new x of 0. Moving the object must replace the
    // body's position but keep its velocity.
    EXPECT_NEAR(piece.position().x, 0.05f, 1e-3f);
    piece.remove_component(b);
    Vec3 held = piece.position();
    t.step(10);
    // Without the body nothing moves the object any more, so the position must match exactly, not
    // just nearly.
    EXPECT_EQ(piece.position(), held);
}

TEST(Overlap, CopiesOfATemplateBringTheirAreaAndBody) {
    TouchWorld t;
    auto crumb = t.world.create_detached("crumb");
    crumb->add<Area>(Area::circle(0.2f));
    crumb->add<Body>().type = BodyType::Dynamic;
    // The copy keeps this log pointer, which is how the clone's own line ends up in the same log.
    crumb->add<Recorder>().log = &t.log;
    GameObject& plate = t.object("plate", {0, -1, 0});
    t.box(plate, {3, 0.2f});
    t.step();
    EXPECT_EQ(t.overlaps.pair_count(), 0u) << "a template is not in the scene";

    // The clone's circle has to fall about 0.7, from its lower edge at -0.2 to the plate's top at
    // -0.9. That takes around 23 frames, well within the 60 allowed.
    t.world.instantiate(*crumb, {0, 0, 0});
    int frames = 0;
    while (t.log.empty() && frames++ < 60) t.step();
    // The plate hears first because its area was there before the clone's joined.
    EXPECT_EQ(t.take(), (Log{"plate begin crumb(Clone) 2D", "crumb(Clone) begin plate 2D"}));
}

TEST(Overlap, AreasOfObjectsBuiltBeforeTheSystemJoin) {
    ScriptRegistry reg;
    reg.add<Recorder>("Recorder");
    World w(reg);
    Log log;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    for (GameObject* o : {&a, &b}) {
        o->add<Recorder>().log = &log;
        o->add<Area>(Area::box({1, 1}));
    }
    a.add<Body>();
    // Created after both objects already have their areas and the body, so add_system has to pick
    // up what exists instead of relying on being told of each new area.
    OverlapSystem overlaps;
    w.add_system(overlaps);
    w.step(1.0 / 60);
    EXPECT_EQ(log, (Log{"a begin b 2D", "b begin a 2D"}));
}

}  // namespace
}  // namespace gb::test
