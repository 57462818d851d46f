// The effects that answer the finger: the spun wheel with its laps and lock,
// the bubbles, the drag helpers, the dust bin, the marker and the dispenser.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "audio_fx/BubbleBtn.h"
#include "audio_fx/RotationManager.h"
#include "audio_fx/items_Generator_MN.h"
#include "platform/engine/visuals.h"
#include "tests/audio_fx/sound_game.h"

namespace {

using gb::RecordingMixer;
using sound_test::obj;
using sound_test::open;

// Presses and moves take screen points, so this turns a world point on the z 0 plane into one
// through the camera. The tests can then name places in the scene's own units.
gb::Vec2 screen_at(gb::Game& g, float x, float y) { return g.world().camera().world_to_screen({x, y, 0}); }

// The finger goes round (cx, cy) at radius 1 from `from` degrees by `by`, 15 degrees a frame.
void circle(gb::Game& g, float cx, float cy, float from, float by) {
    // The first move already lies one step past `from`, so the finger must be pressed at that spot
    // beforehand. From 0 by 90 gives six moves, 15 to 90. The small slack keeps rounding in the
    // sum from dropping the last one, and a `by` that is no multiple of 15 stops short.
    const float step = by > 0 ? 15.0f : -15.0f;
    for (float a = from + step; std::fabs(a - from) <= std::fabs(by) + 1e-3f; a += step) {
        const float r = a * std::numbers::pi_v<float> / 180;
        g.move_to(screen_at(g, cx + std::cos(r), cy + std::sin(r)));
    }
}

TEST(RotationManager, AnglesRunFromZeroTo360AndTurnsTakeTheShortWay) {
    // Degrees count counter-clockwise from the positive x axis, and a point straight below gives
    // 270, not -90.
    EXPECT_FLOAT_EQ(RotationManager::angleBetweenPoints({0, 0}, {1, 0}), 0);
    EXPECT_FLOAT_EQ(RotationManager::angleBetweenPoints({0, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(RotationManager::angleBetweenPoints({0, 0}, {0, -1}), 270);
    // From 350 to 10 the plain difference is -340. Taken the short way it is +20, so a finger
    // crossing zero does not throw the wheel back almost a whole lap.
    EXPECT_FLOAT_EQ(RotationManager::shortest_turn(350, 10), 20);
    EXPECT_FLOAT_EQ(RotationManager::shortest_turn(10, 350), -20);
}

TEST(RotationManager, TheFingerTurnsTheWheelOnlyAboveTheButtonRow) {
    struct Case {
        float finger_y;  // centre of the finger's circle; the wheel stands at y 1
        bool turns;
    };
    // Each finger starts at the right of its circle and climbs a quarter, so its y rises by 1. The
    // second case runs from -0.8 to 0.2 and must turn the wheel; the third runs from -3.2 to -2.2
    // and must not.
    const Case cases[] = {{1.0f, true}, {-0.8f, true}, {-3.2f, false}, {-4.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finger_y);
        // A new game for each case puts the wheel back at rotation 0, which the check for an
        // unturned wheel compares with exactly.
        gb::Game g(sound_test::options(sound_test::kFixtures));
        open(g, "wheel");
        gb::GameObject& wheel = obj(g, "Wheel");
        // This is the 0 degree point of the circle, from which the moves below go on without a
        // jump.
        g.press_at(screen_at(g, 1, c.finger_y));
        circle(g, 0, c.finger_y, 0, 90);
        if (c.turns)
            EXPECT_GT(std::fabs(wheel.rotation()), 5.0f);
        else
            EXPECT_EQ(wheel.rotation(), 0.0f);
    }
}

TEST(RotationManager, AfterTheLastLapItIsLockedFor22SecondsButKeepsSlowingDown) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    open(g, "wheel");
    gb::GameObject& wheel = obj(g, "Wheel");
    auto* spin = obj(g, "Spinner").get<RotationManager>();
    g.press_at(screen_at(g, 1, 1));
    // 375 degrees are 25 moves. They carry the finger past the full lap and leave it at 15
    // degrees, where the backward circle further down picks it up.
    circle(g, 0, 1, 0, 375);  // one lap and a bit, counter-clockwise
    EXPECT_FALSE(spin->glPlBoolCanRotate) << "the one lap is used up";
    EXPECT_GT(wheel.rotation(), 340.0f);

    // Locked: turning the finger back does not turn the wheel back; it coasts on, slower and slower.
    float last_delta = spin->glPrFltDeltaRotation;
    // There must be some speed left here, or the later check that it has dropped would have
    // nothing to compare with.
    ASSERT_GT(last_delta, 0.0f);
    float before = wheel.rotation();
    circle(g, 0, 1, 15, -90);
    EXPECT_GT(wheel.rotation(), before);
    EXPECT_LT(spin->glPrFltDeltaRotation, last_delta);
    g.release();
    // Equal speeds are allowed from frame to frame, so the wheel may come to rest within this
    // second; a rise in any frame fails.
    for (int f = 0; f < 60; ++f) {
        last_delta = spin->glPrFltDeltaRotation;
        g.frame();
        ASSERT_LE(spin->glPrFltDeltaRotation, last_delta);
    }

    // The backward circle took 6 frames and the loop 60, about 1.1 s in all. With 19.5 s more that
    // makes some 20.6 s, still inside the 22 s lock; the 1.5 s after it lead to about 22.1 s, just
    // past it.
    g.run_for(19.5);  // about 21 s since the last lap
    EXPECT_FALSE(spin->glPlBoolCanRotate);
    g.run_for(1.5);
    EXPECT_TRUE(spin->glPlBoolCanRotate);
    EXPECT_FALSE(spin->boolCountRotations) << "from now on it spins forever";
    // Read again because the wheel went on coasting during the lock.
    before = wheel.rotation();
    g.press_at(screen_at(g, 1, 1));
    // Two laps, where one was enough to lock it before. The difference can pass 700 because
    // rotation() goes on counting beyond 360 and does not wrap.
    circle(g, 0, 1, 0, 720);
    EXPECT_TRUE(spin->glPlBoolCanRotate);
    EXPECT_GT(wheel.rotation() - before, 700.0f);
}

TEST(RotationManager, ZoomGoesInSteps) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    open(g, "wheel");
    auto* spin = obj(g, "Spinner").get<RotationManager>();
    gb::GameObject& wheel = obj(g, "Wheel");
    // Thirty calls are meant to run into the limit, and the tolerance allows for the last step
    // ending a little off it. On the way out the same number must cover about 1.5 of scale, so a
    // step much smaller than 0.05 would fail the second check.
    for (int i = 0; i < 30; ++i) spin->zoom_in();
    EXPECT_NEAR(wheel.scale().x, 2.0f, 0.051f);
    for (int i = 0; i < 30; ++i) spin->zoom_out();
    EXPECT_NEAR(wheel.scale().x, 0.5f, 0.051f);
}

TEST(BubbleEffect, WavesFor15SecondsOfBubblesThatLeaveAfter8) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    open(g, "bubbles");
    // Remembers the bubbles already checked, so that position and scale are tested at first sight,
    // before a bubble has drifted far from its spawn point.
    std::set<const gb::GameObject*> seen;
    double last_new = 0;
    // 26 s is the worst case added up: waves start before 15 s, the last one takes under 3 s, and
    // its bubbles stay 8 s. Ending the loop sooner could find bubbles that are rightly still
    // there.
    for (int f = 0; f < 26 * 60; ++f) {
        g.world().visit_active([&](gb::GameObject& o) {
            if (o.name() != "bubble(Clone)" || seen.count(&o)) return true;
            seen.insert(&o);
            last_new = g.world().time();
            const gb::Vec3 at = o.world_position();
            // Seen after its first frame of drifting.
            const bool at_a_point = std::fabs(at.x + 4) < 0.05f || std::fabs(at.x) < 0.05f || std::fabs(at.x - 4) < 0.05f;
            EXPECT_TRUE(at_a_point) << "spawn point 1 or more: " << at.x;
            EXPECT_NEAR(at.y, -5, 0.05f) << "its own height";
            EXPECT_GE(o.scale().x, 0.8f);
            EXPECT_LE(o.scale().x, 1.3f);
            return true;
        });
        g.frame();
    }
    EXPECT_GE(seen.size(), 5u);        // five waves of 1..3 bubbles
    EXPECT_LE(seen.size(), 5u * 3u);
    EXPECT_LT(last_new, 15.0 + 3.0);  // the last wave starts before 15 s and takes under 3 s
    int left = 0;
    g.world().visit_active([&](gb::GameObject& o) {
        left += o.name() == "bubble(Clone)";
        return true;
    });
    EXPECT_EQ(left, 0) << "every bubble goes 8 s after it came";
}

TEST(BubbleBtn, APoppedBubbleShowsThePoppedPictureAndGoesASecondLater) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    open(g, "bubbles");
    gb::GameObject* bubble = nullptr;
    // The condition stores the pointer as it tests it, so `bubble` is set as soon as the wait
    // succeeds.
    ASSERT_TRUE(g.run_until([&] { return (bubble = g.find("bubble(Clone)")) != nullptr; }, 2));
    g.frame();
    ASSERT_TRUE(bubble->get<BubbleBtn>()->call("OnClickSimpleBubble"));
    // This goes to a different handler than the first tap. The popped picture, the removal time
    // and the error count below must come out as if it had not been called.
    bubble->get<BubbleBtn>()->call("OnClickCoinBubble");  // a second tap while it pops: nothing more
    g.frame();
    EXPECT_EQ(bubble->get<gb::Sprite>()->picture, "star_full");
    EXPECT_FALSE(bubble->children().front()->get<gb::Sprite>()->enabled());
    const gb::Vec3 at = bubble->world_position();
    // The bubble is destroyed during the waits below, which would leave the plain pointer
    // dangling. The Ref turns false instead, and that is what the last check reads.
    gb::Ref<gb::GameObject> ref = bubble->ref();
    g.run_for(0.5);
    EXPECT_EQ(ref->world_position().x, at.x) << "stopped drifting";
    // Together with the 0.5 s before, this makes 1.1 s, just past the second after which the
    // bubble goes.
    g.run_for(0.6);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// Opens the props scene afresh for each test or case, so a prop thrown away or moved in one is
// back in place for the next.
struct PropsGame {
    gb::Game g{sound_test::options(sound_test::kFixtures)};
    PropsGame() { open(g, "props"); }
};

TEST(DustBinCollider, ThrowsAwayStickersAndToysWithItsSound) {
    struct Case {
        const char* prop;
        bool thrown;
    };
    const Case cases[] = {{"sticker", true}, {"toy", true}, {"spoon", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        PropsGame p;
        // Held as a Ref because the bin may destroy the prop, and `!prop` then tells that it is
        // gone.
        gb::Ref<gb::GameObject> prop = obj(p.g, c.prop).ref();
        const gb::Vec3 home = prop->position();
        ASSERT_TRUE(p.g.drag(c.prop, "bin"));
        p.g.frames(2);
        EXPECT_EQ(!prop, c.thrown);
        EXPECT_EQ(p.g.mixer().count(RecordingMixer::Kind::Start, "pop"), c.thrown ? 1u : 0u);
        // Only a prop that was not thrown may be looked into; the Ref of a thrown one is empty.
        if (!c.thrown) {
            EXPECT_EQ(prop->position().x, home.x) << "let go, it goes home";
        }
    }
}

TEST(DragHelpers, DrawnInFrontWhileHeldThenHomeWithItsOwnOrder) {
    PropsGame p;
    gb::GameObject& spoon = obj(p.g, "spoon");
    p.g.press("spoon");
    p.g.move_to(screen_at(p.g, -3, -1));
    EXPECT_EQ(spoon.get<gb::Sprite>()->order, 50);
    EXPECT_NEAR(spoon.world_position().x, -3, 1e-3f);
    EXPECT_EQ(spoon.world_position().z, -1);
    p.g.release();
    // The order is 3 again, so the helper has to remember the sprite's own order before it raises
    // it to 50 for the drag.
    EXPECT_EQ(spoon.get<gb::Sprite>()->order, 3);
    EXPECT_EQ(spoon.position().x, -4);
    EXPECT_EQ(spoon.position().y, -2);
}

TEST(DragHelpers, dg2FollowsOnlyInTheLowerRightCorner) {
    PropsGame p;
    gb::GameObject& corner = obj(p.g, "corner");
    p.g.press("corner");
    p.g.move_to(screen_at(p.g, 3, -3));
    EXPECT_NEAR(corner.world_position().x, 3, 1e-3f) << "inside the corner it follows";
    // The move that leaves the corner is still followed, so the prop lands at x -1. It is the next
    // move, to x -3, that is refused.
    p.g.move_to(screen_at(p.g, -1, -3));  // out of the corner (x < 0)
    EXPECT_NEAR(corner.world_position().x, -1, 1e-3f);
    p.g.move_to(screen_at(p.g, -3, 2));
    EXPECT_NEAR(corner.world_position().x, -1, 1e-3f) << "once out, it stays";
    p.g.release();
    // Letting go sends it home to x 2, even though it had stopped following the finger.
    EXPECT_EQ(corner.position().x, 2);
}

TEST(Marker_Script_f, ShowsItsPacketsAndSwapsItsIconWhenABodyTouchesIt) {
    PropsGame p;
    EXPECT_NE(p.g.find("packet1"), nullptr);
    EXPECT_NE(p.g.find("packet2"), nullptr);
    auto* icon = obj(p.g, "marker/icon").get<gb::Sprite>();
    auto* done = obj(p.g, "marker/done").get<gb::Sprite>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_FALSE(done->enabled());
    p.g.press("pen");
    p.g.move_to(screen_at(p.g, 0, 3));
    // The icons are looked at after two frames, which gives the touch time to be noticed.
    p.g.frames(2);
    EXPECT_FALSE(icon->enabled());
    EXPECT_TRUE(done->enabled());
}

TEST(Marker_Script_f, AFallingCollidingBodySwapsTheIconOfTheLedgeItLandsOn) {
    PropsGame p;
    auto* icon = obj(p.g, "ledge/icon").get<gb::Sprite>();
    auto* done = obj(p.g, "ledge/done").get<gb::Sprite>();
    EXPECT_TRUE(icon->enabled());
    // No finger is involved: the ball falls by itself, and the wait ends once the second icon
    // shows or fails after 3 s.
    ASSERT_TRUE(p.g.run_until([&] { return done->enabled(); }, 3.0));
    EXPECT_FALSE(icon->enabled());
    EXPECT_GT(obj(p.g, "ball").world_position().y, 1.0f) << "it rests on the ledge";
}

TEST(items_Generator_MN, EachPressMakesATiltedItemThatStaysWhereItIsDropped) {
    PropsGame p;
    std::set<int> tilts;
    // Each round presses the same generator and drops its item at x 1, 2 and 3 in turn. The checks
    // below expect the list in that order, oldest first.
    for (int i = 0; i < 3; ++i) {
        p.g.press("Fries_generated");
        p.g.move_to(screen_at(p.g, 1.0f + static_cast<float>(i), 1));
        p.g.frame();
        p.g.release();
        p.g.frames(2);
    }
    auto* gen = obj(p.g, "Fries_generated").get<items_Generator_MN>();
    // An ASSERT, because the loop below indexes three entries and must not run on a shorter list.
    ASSERT_EQ(gen->prefabs_List.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        gb::GameObject* item = gen->prefabs_List[i].get();
        ASSERT_NE(item, nullptr) << "dropped items stay";
        EXPECT_EQ(item->parent(), p.g.find("Box"));
        EXPECT_NEAR(item->world_position().x, 1.0f + static_cast<float>(i), 1e-3f);
        // The tilt is a whole number of degrees, from -25 up to and including 24. rotation() keeps
        // the sign here, so -25 does not read as 335.
        const float tilt = item->rotation();
        EXPECT_EQ(tilt, std::round(tilt));
        EXPECT_GE(tilt, -25);
        EXPECT_LE(tilt, 24);
    }
    // A copy of the list's last Ref, so the item can still be asked after once RemoveLastItem has
    // taken its entry out. The frame in between lets the removal take effect.
    gb::Ref<gb::GameObject> newest = gen->prefabs_List.back();
    gen->RemoveLastItem();
    p.g.frame();
    EXPECT_FALSE(newest);
    EXPECT_EQ(gen->prefabs_List.size(), 2u);
}

}  // namespace
