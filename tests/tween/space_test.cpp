// World against local tweens under a moved, turned and scaled parent; two
// tweens of one kind on one object; jumps and paths.
#include <vector>

#include "tests/tween/tween_fixture.h"

namespace gb::test {
namespace {

class TweenSpaceTest : public TweenTest {
protected:
    TweenSpaceTest() {
        parent.set_rotation(90);
        parent.set_scale({2, 2, 1});
    }
    GameObject& parent = make("parent", {5, 0, 0});
    GameObject& child = make("child", {1, 0, 0}, &parent);  // world (5, 2, 0)
};

TEST_F(TweenSpaceTest, WorldMoveEndsOnTheWorldTargetWhileTheParentMoves) {
    expect_near(child.world_position(), {5, 2, 0});
    tween::move(parent, {5, 4, 0}, 1).ease(Ease::Linear);
    tween::move(child, {0, 0, 0}, 1).ease(Ease::Linear);  // made later: placed after its parent each frame
    run(0.5);
    // Its start was read after the parent's first step of 4/60 up.
    expect_near(child.world_position(), {2.5f, 1 + 2.0f / 60, 0});
    run(0.5);
    expect_near(child.world_position(), {0, 0, 0});
    expect_near(child.position(), {-2, 2.5f, 0});  // (0, 0) seen from a parent at (5, 4), turned 90, scaled 2
}

TEST_F(TweenSpaceTest, WorldMoveInterpolatesInTheWorld) {
    tween::move(child, {1, 2, 0}, 1).ease(Ease::Linear);
    run(0.5);
    expect_near(child.world_position(), {3, 2, 0});
    run(0.5);
    expect_near(child.world_position(), {1, 2, 0});
    expect_near(child.position(), {1, 2, 0});
}

TEST_F(TweenSpaceTest, LocalMoveFollowsTheParent) {
    tween::move_local(child, {1, 1, 0}, 1).ease(Ease::Linear);
    tween::move(parent, {0, 0, 0}, 1).ease(Ease::Linear);
    run(1);
    EXPECT_EQ(child.position(), (Vec3{1, 1, 0}));
    expect_near(child.world_position(), {-2, 2, 0});  // the parent's turn and scale apply
}

TEST_F(TweenSpaceTest, WorldAxisMoveKeepsTheOtherWorldAxes) {
    tween::move_y(child, 6, 1).ease(Ease::Linear);
    run(1);
    expect_near(child.world_position(), {5, 6, 0});
}

TEST_F(TweenSpaceTest, WorldRotationCountsTheParentsTurn) {
    tween::rotate(child, 30, 1).ease(Ease::Linear);
    run(1);
    EXPECT_NEAR(child.world_rotation(), 30, kEps);
    EXPECT_NEAR(child.rotation(), -60, kEps);
}

TEST_F(TweenSpaceTest, LocalRotationIgnoresIt) {
    tween::rotate_local(child, 30, 1).ease(Ease::Linear);
    run(1);
    EXPECT_EQ(child.rotation(), 30.0f);
    EXPECT_NEAR(child.world_rotation(), 120, kEps);
}

TEST_F(TweenTest, RotationsArePlainNumbersOfDegrees) {
    GameObject& fan = make("fan");
    tween::rotate(fan, -1080, 45).ease(Ease::Linear).speed_based();  // 24 s of a slow spin
    run(12);
    EXPECT_NEAR(fan.rotation(), -540, 1e-2f);
    run(12);
    EXPECT_EQ(fan.rotation(), -1080.0f);
}

// Both tweens run; the one made later writes last, so its value shows
// until it ends, then the earlier one's does again.
TEST_F(TweenTest, TwoTweensOfOneKindBothRunAndTheLaterWritesLast) {
    GameObject& o = make("o");
    Tween slow = tween::move_x(o, 10, 2).ease(Ease::Linear);
    Tween quick = tween::move_x(o, -10, 1).ease(Ease::Linear);
    run(0.5);
    // The quick one read its start after the slow one's first write, 10/120.
    EXPECT_NEAR(o.position().x, -5 + 1.0f / 24, kEps);
    EXPECT_TRUE(slow.active());
    run(0.5);
    EXPECT_EQ(o.position().x, -10.0f);
    EXPECT_FALSE(quick.active());
    run(0.5);
    EXPECT_NEAR(o.position().x, 7.5f, kEps);  // the slow one never stopped
    run(0.5);
    EXPECT_EQ(o.position().x, 10.0f);
}

TEST_F(TweenTest, SplashStepMakesOneCompletionCallForTwoTweens) {
    GameObject& pink = make("Pink-Arrow");
    GameObject& blue = make("Blue-Arrow");
    int step2 = 0;
    tween::move(pink, {-1.55f, 0.01f, 0}, 2).ease(Ease::InOutBounce).on_complete([&] { ++step2; });
    tween::move(blue, {1.549f, -0.016f, 0}, 2).ease(Ease::InOutBounce);
    run(3);
    EXPECT_EQ(step2, 1);
    EXPECT_EQ(pink.position(), (Vec3{-1.55f, 0.01f, 0}));
    EXPECT_EQ(blue.position(), (Vec3{1.549f, -0.016f, 0}));
}

struct JumpSample {
    double at;
    Vec3 where;
};

struct JumpCase {
    const char* name;
    float height;
    int jumps;
    std::vector<JumpSample> samples;
};

// From (0, 0, 0) to (4, 0, 2) in 1 s, linear.
// clang-format off
const JumpCase kJumps[] = {
    {"TwoHops", 1, 2, {{0.25, {1, 1, 0.5f}}, {0.5, {2, 0, 1}}, {0.75, {3, 1, 1.5f}}, {1, {4, 0, 2}}}},
    {"OneHighHop", 3, 1, {{0.25, {1, 2.25f, 0.5f}}, {0.5, {2, 3, 1}}, {1, {4, 0, 2}}}},
    {"NoHopIsAStraightMove", 1, 0, {{0.5, {2, 0, 1}}, {1, {4, 0, 2}}}},
};
// clang-format on

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenJumpTest : public TweenTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(TweenJumpTest, HopsOnTheWayAndLandsExactly) {
    const JumpCase& c = GetParam();
    GameObject& o = make("o");
    int done = 0;
    tween::jump(o, {4, 0, 2}, c.height, c.jumps, 1).ease(Ease::Linear).on_complete([&] { ++done; });
    double now = 0;
    for (const JumpSample& s : c.samples) {
        run(s.at - now);
        now = s.at;
        expect_near(o.position(), s.where);
    }
    EXPECT_EQ(o.position(), (Vec3{4, 0, 2}));
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Jumps, TweenJumpTest, ::testing::ValuesIn(kJumps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenSpaceTest, LocalJumpHopsAlongTheParentsY) {
    // Under a parent turned 90 and scaled 2, local y is world -x, twice as long.
    child.set_position({0, 0, 0});
    tween::jump_local(child, {2, 0, 0}, 1, 1, 1).ease(Ease::Linear);
    run(0.5);
    expect_near(child.position(), {1, 1, 0});
    expect_near(child.world_position(), {3, 2, 0});
    run(0.5);
    EXPECT_EQ(child.position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, PathGoesThroughEveryPointAtAnEvenPace) {
    GameObject& o = make("o");
    const std::vector<Vec3> points{
        {3, 0, 0}, {3, 4, 0}, {3, 4, 0}, {0, 4, 0}};  // 10 long, one repeated point
    int done = 0;
    tween::path(o, points, 10).ease(Ease::Linear).on_complete([&] { ++done; });
    const JumpSample samples[] = {{1.5, {1.5f, 0, 0}}, {3, {3, 0, 0}}, {5, {3, 2, 0}}, {8.5, {1.5f, 4, 0}}};
    double now = 0;
    for (const JumpSample& s : samples) {
        run(s.at - now);
        now = s.at;
        expect_near(o.position(), s.where);
    }
    run(10 - now);
    EXPECT_EQ(o.position(), (Vec3{0, 4, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
    GameObject& o = make("o", {1, 1, 0});
    Tween t = tween::path(o, {Vec3{4, 1, 0}, Vec3{4, 5, 0}}, 2).ease(Ease::Linear).speed_based();  // 7 long
    run(3.5 - kFrame);
    EXPECT_TRUE(t.active());
    run(kFrame);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(o.position(), (Vec3{4, 5, 0}));
}

TEST_F(TweenTest, PingPongPathReturnsToItsStart) {
    GameObject& o = make("o", {1, 1, 0});
    tween::path(o, {Vec3{2, 1, 0}, Vec3{2, 2, 0}}, 1).ease(Ease::Linear).loop(LoopMode::PingPong, 2);
    run(1.5);
    expect_near(o.position(), {2, 1, 0});
    run(0.5);
    EXPECT_EQ(o.position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenSpaceTest, LocalPathIsInTheParentsFrame) {
    child.set_position({0, 0, 0});
    tween::path_local(child, {Vec3{0, 1, 0}}, 1).ease(Ease::Linear);
    run(1);
    EXPECT_EQ(child.position(), (Vec3{0, 1, 0}));
    expect_near(child.world_position(), {3, 0, 0});
}

}  // namespace
}  // namespace gb::test
