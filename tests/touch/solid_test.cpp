// Solid ground, colliding bodies, their touch reports, and named paths.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/engine/path.h"
#include "platform/engine/solid.h"
#include "tests/touch/touch_fixture.h"

namespace gb {
// Declared by hand in namespace gb, so the signature must match the definition or the link fails.
// The codec tests call it to fill an empty ComponentCodecs before looking up a reader.
void register_touch_codecs(ComponentCodecs& codecs);
}

namespace gb::test {
namespace {

// Logs collisions the way Recorder logs overlaps.
class Bumper : public Script {
public:
    // Borrowed, not owned. While null, collisions are dropped without a line.
    Log* log = nullptr;
    void on_collision_begin(GameObject& other) override { note("hit " + other.name()); }
    void on_collision_end(GameObject& other) override { note("part " + other.name()); }

private:
    // Writes the owner's name first, so one contact gives a line from each side, such as "cherry
    // hit plate" and "plate hit cherry".
    void note(const std::string& what) {
        if (log) log->push_back(game_object().name() + " " + what);
    }
};

// Adds builders for fixed ground and falling pieces. Their Bumpers write into the log of the world
// itself, so take() returns collision lines too.
struct SolidWorld : TouchWorld {
    // The position is the centre: a ground at y = -2 with height 1 has its top at -1.5.
    GameObject& ground(const std::string& name, Vec3 at, Vec2 size) {
        GameObject& g = world.create(name);
        g.set_position(at);
        box(g, size);
        g.add<Solid>();
        g.add<Bumper>().log = &log;
        return g;
    }
    // A 0.4 square, so a resting piece has its centre 0.2 above the surface. Without collide it is
    // still a dynamic body and falls, but ground does not stop it.
    GameObject& piece(const std::string& name, Vec3 at, bool collide = true) {
        GameObject& p = world.create(name);
        p.set_position(at);
        box(p, {0.4f, 0.4f});
        Body& b = p.add<Body>();
        b.type = BodyType::Dynamic;
        b.collide = collide;
        p.add<Bumper>().log = &log;
        return p;
    }
};

// The plate's top is at -1.5 and half a piece is 0.2, so the cherry settles at -1.3. The ghost
// starts at x = 1, still above the plate, which reaches x = 2, so it passes through the plate and
// not beside it.
TEST(Solid, AFallingPieceComesToRestOnTopAndAnUncollidingOneFallsThrough) {
    SolidWorld t;
    t.ground("plate", {0, -2, 0}, {4, 1});  // top at y = -1.5
    GameObject& cherry = t.piece("cherry", {0, 1, 0});
    GameObject& ghost = t.piece("ghost", {1, 1, 0}, false);
    t.step(180);
    EXPECT_NEAR(cherry.position().y, -1.3f, 0.02f);  // half its height above the top
    EXPECT_NEAR(cherry.position().x, 0.0f, 1e-4f);
    EXPECT_LT(std::abs(cherry.get<Body>()->velocity.y), 0.2f);
    EXPECT_LT(ghost.position().y, -10.0f);
}

TEST(Solid, SlidingStopsAndAHardHitBouncesALittle) {
    SolidWorld t;
    // The top is at -2.5, so the candy rests at -2.3. The surface runs from x = -10 to 10, leaving
    // room to slide at speed 3.
    t.ground("table", {0, -3, 0}, {20, 1});
    GameObject& candy = t.piece("candy", {0, 2, 0});
    candy.get<Body>()->velocity = {3, 0};
    float highest_after_hit = -100;
    bool hit = false;
    for (int i = 0; i < 240; ++i) {
        t.step();
        // The candy starts with no upward speed and gravity pulls it down, so the first positive
        // value can only come from the hit. Heights before that are ignored, as the starting
        // height of 2 would spoil the maximum.
        if (candy.get<Body>()->velocity.y > 0) hit = true;
        if (hit) highest_after_hit = std::max(highest_after_hit, candy.position().y);
    }
    EXPECT_TRUE(hit);                     // it bounced
    EXPECT_LT(highest_after_hit, 0.0f);  // but nowhere near where it fell from
    EXPECT_NEAR(candy.position().y, -2.3f, 0.02f);
    // Kept to compare after 30 more frames: where it stopped does not matter, only that it no
    // longer moves.
    const float x = candy.position().x;
    t.step(30);
    EXPECT_NEAR(candy.position().x, x, 1e-3f);  // it has stopped sliding
}

// A touch is counted once as a pair but logged by both objects. The piece starts with its
// underside at -1.2, a drop of 0.3 onto the plate.
TEST(Solid, TouchesAreReportedOnceToBothAndPartingToo) {
    SolidWorld t;
    GameObject& plate = t.ground("plate", {0, -2, 0}, {4, 1});
    // A short drop: its little hop is still the same touch.
    GameObject& cherry = t.piece("cherry", {0, -1.0f, 0});
    t.step(120);
    EXPECT_EQ(t.take(), (Log{"cherry hit plate", "plate hit cherry"}));
    EXPECT_EQ(t.overlaps.touching_count(), 1u);
    // Taking the ground away ends the touch even though neither object was destroyed, and both
    // sides hear of it.
    plate.get<Solid>()->set_enabled(false);
    t.step(2);
    EXPECT_EQ(t.take(), (Log{"cherry part plate", "plate part cherry"}));
    (void)cherry;
}

TEST(Solid, TwoCollidingBodiesReportTheirTouch) {
    SolidWorld t;
    t.world.system<OverlapSystem>()->set_gravity({0, 0});
    GameObject& a = t.piece("marker", {0, 0, 0});
    a.get<Body>()->type = BodyType::Kinematic;
    GameObject& b = t.piece("pen", {1, 0, 0});
    b.get<Body>()->velocity = {-3, 0};
    t.step(20);
    Log log = t.take();
    // Stops the test here on any other count, because the next line indexes the first entry.
    ASSERT_EQ(log.size(), 2u);
    // Either object may report first. If the line starts with 'm' the marker is speaking and must
    // name the pen; otherwise the reverse.
    EXPECT_EQ(log[0].substr(log[0].find(' ')), " hit " + std::string(log[0][0] == 'm' ? "pen" : "marker"));
    // Bodies without `collide` never report.
    SolidWorld u;
    u.world.system<OverlapSystem>()->set_gravity({0, 0});
    u.piece("marker", {0, 0, 0}, false);
    // Only 0.1 apart with 0.4 wide boxes, so they overlap from the first frame and still must log
    // nothing.
    u.piece("pen", {0.1f, 0, 0}, false);
    u.step(5);
    EXPECT_TRUE(u.take().empty());
}

// On screen the shelf's top edge is 150 pixels below centre, level with world y = -1.39. If the
// two spaces mixed, the cherry would stop near -1.19; it has to get below -2 instead.
TEST(Solid, WorldAndCanvasShapesNeverMeet) {
    SolidWorld t;
    GameObject& canvas = t.canvas("Canvas", 0);
    GameObject& shelf = t.world.create("shelf", &canvas);
    shelf.set_position({0, -200, 0});
    t.box(shelf, {400, 100});
    shelf.add<Solid>();
    GameObject& cherry = t.piece("cherry", {0, 0, 0});
    t.step(60);
    EXPECT_LT(cherry.position().y, -2.0f);
    EXPECT_EQ(t.overlaps.touching_count(), 0u);
}

TEST(Solid, APieceDestroyedOnTheGroundEndsQuietly) {
    SolidWorld t;
    t.ground("plate", {0, -2, 0}, {4, 1});
    GameObject& cherry = t.piece("cherry", {0, -1.2f, 0});
    t.step(3);
    t.take();
    t.world.destroy(cherry);
    t.step(3);
    EXPECT_EQ(t.overlaps.touching_count(), 0u);
    // Accepts a parting line and fails only on a fresh hit reported by the destroyed piece.
    for (const auto& line : t.take()) EXPECT_EQ(line.find("cherry hit"), std::string::npos) << line;
}

// Points are stored in the holder's local space. Scale 2 and position (1, 2) turn (1, 0) into (3,
// 2) and (1, 1) into (3, 4). An unknown name gives null.
TEST(NamedPath, PointsFollowTheirObjectAndAreFoundByName) {
    TouchWorld t;
    GameObject& holder = t.world.create("coin_path_2");
    holder.set_position({1, 2, 0});
    holder.set_scale({2, 2, 1});
    holder.add<Path>().points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    holder.set_active(false);  // paths are found hidden too
    const Path* p = find_path(t.world, "coin_path_2");
    ASSERT_NE(p, nullptr);
    const auto pts = p->world_points();
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[1], (Vec3{3, 2, 0}));
    EXPECT_EQ(pts[2], (Vec3{3, 4, 0}));
    EXPECT_EQ(find_path(t.world, "coin_path_9"), nullptr);
}

struct CodecCase {
    const char* key;
    const char* json;
    // Null means the JSON must be accepted; otherwise this text must occur in the first error.
    const char* error;
};

// Builds a new world, object and context for each case, so errors from one cannot show up in the
// next. A failed ASSERT leaves the whole test, and the remaining cases do not run.
TEST(SolidCodecs, ReadOrRejectWithThePlace) {
    const CodecCase cases[] = {
        {"solid", R"({})", nullptr},
        {"solid", R"({"enabled": false})", nullptr},
        {"solid", R"({"bounce": 1})", "solid.bounce: unknown member"},
        {"body", R"({"type": "dynamic", "collide": true, "bounce": 0.5, "friction": 0.1})", nullptr},
        {"path", R"({"points": [[0, 0], [1, 2, 3]]})", nullptr},
        {"path", R"({"points": [[0, 0]]})", "path.points: expected a list of at least 2"},
        {"path", R"({"points": [[0, 0], ["a", 1]]})", "path.points[1]: expected [x, y]"},
        {"path", R"({"points": [[0, 0], [1, 1]], "loop": true})", "path.loop: unknown member"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.json);
        ScriptRegistry reg;
        World w(reg);
        ComponentCodecs codecs;
        register_touch_codecs(codecs);
        auto obj = w.create_detached("plate");
        DataContext ctx(w, reg, "scenes/table.json");
        ctx.set_object("plate");
        const ComponentReader* read = codecs.find(c.key);
        ASSERT_NE(read, nullptr);
        const bool ok = (*read)(nlohmann::json::parse(c.json), *obj, ctx);
        if (c.error) {
            EXPECT_FALSE(ok);
            ASSERT_FALSE(ctx.errors().empty());
            EXPECT_NE(ctx.errors().front().find(c.error), std::string::npos) << ctx.errors().front();
            // The message must also name the file and the object, so that someone editing scene
            // data can find the place.
            EXPECT_NE(ctx.errors().front().find("scenes/table.json: object \"plate\""), std::string::npos);
            continue;
        }
        EXPECT_TRUE(ok);
        EXPECT_TRUE(ctx.errors().empty());
    }
}

// Reads two components into one object and checks the stored values, which the accepting cases
// above do not look at.
TEST(SolidCodecs, ValuesLand) {
    ScriptRegistry reg;
    World w(reg);
    ComponentCodecs codecs;
    register_touch_codecs(codecs);
    auto obj = w.create_detached("cherry");
    DataContext ctx(w, reg, "scenes/table.json");
    ctx.set_object("cherry");
    ASSERT_TRUE((*codecs.find("body"))(
        nlohmann::json::parse(R"({"type": "dynamic", "collide": true, "bounce": 0.5, "friction": 0.1})"), *obj, ctx));
    ASSERT_TRUE((*codecs.find("path"))(nlohmann::json::parse(R"({"points": [[0, 0], [1, 2, 3]]})"), *obj, ctx));
    const Body* b = obj->get<Body>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->collide);
    EXPECT_FLOAT_EQ(b->bounce, 0.5f);
    EXPECT_FLOAT_EQ(b->friction, 0.1f);
    ASSERT_NE(obj->get<Path>(), nullptr);
    // A third number is kept as z; a point may also be given with two.
    EXPECT_EQ(obj->get<Path>()->points[1], (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace gb::test
