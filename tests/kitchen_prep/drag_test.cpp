// The three drag scripts on fixture scenes: following the finger, springing
// back to where the prop was pressed, the stored position, the cursor, the
// notifications and the scene hooks.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/cookies_Drag_MN.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/area.h"
#include "platform/engine/camera.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_prep/prep_game.h"

namespace {

using prep_test::PrepGame;

// Gives a copy of the one press position the whole game shares, so call it after the press being
// checked; an earlier copy would not show a later overwrite.
gb::Vec3 stored() {
    return GameManager::Instance().is_old_position;
}

// Compares axis by axis with gtest's float tolerance of a few rounding steps. The checks don't end
// the test, so one failure reports every axis that is off.
void expect_at(const gb::Vec3& actual, const gb::Vec3& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// The pointer at `screen` in the space the prop moves in.
gb::Vec3 in_prop_space(gb::World& w, const gb::GameObject& prop, gb::Vec2 screen) {
    // A prop on a canvas moves in canvas units and any other prop in world units, so the same
    // finger step has to be converted differently before it can be compared with the prop's
    // movement.
    if (gb::canvas_of(prop)) return gb::Camera::screen_to_canvas(screen, w.camera().screen_size);
    return w.camera().screen_to_world(screen);
}

TEST(Drag, PropFollowsTheFingerAndSpringsBackToWhereItWasPressedWhileItsPulseRuns) {
    struct Case {
        const char* prop;
        bool pulses;
    };
    const Case cases[] = {
        {"cake_prop", true},     // Drag_MN, at depth 0.5
        {"cupcake_prop", true},  // cupcake_Drag_MN
        {"cookies_prop", true},  // cookies_Drag_MN
        {"ui_prop", true},       // on a canvas: moves in canvas units
        {"shelf_prop", false},   // under a moved and scaled parent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        PrepGame pg("drag_props");
        auto& g = pg.g;
        gb::GameObject& prop = pg.obj(c.prop);
        // Without this wait the scale could still be 1, and a pulse that stopped on the press
        // could not be told from one that never started.
        g.run_for(0.3);  // the pulse is under way
        const gb::Vec3 start = prop.world_position();
        const gb::Vec3 scale_at_press = prop.scale();
        if (c.pulses) {
            EXPECT_NE(scale_at_press.x, 1.0f);
        }

        // Held off centre: that grip point stays under the finger.
        const gb::Vec2 grip = g.screen_point(prop) + gb::Vec2{12, -7};
        g.press_at(grip);
        expect_at(stored(), start, "stored at the press");
        // Only differences from this point are used below, so the off-centre grip cancels out and
        // the conversion needs no knowledge of where on the prop the finger landed.
        const gb::Vec3 finger_at_press = in_prop_space(g.world(), prop, grip);
        // Each step counts from the grip, not from the step before: the second puts the finger at
        // grip + (220, 40), whatever the first one was. A script that added up its own movements
        // wrongly would drift here.
        for (gb::Vec2 step : {gb::Vec2{-150, 90}, gb::Vec2{220, 40}, gb::Vec2{300, -160}}) {
            g.move_to(grip + step);
            gb::Vec3 moved = in_prop_space(g.world(), prop, grip + step) - finger_at_press;
            // The expected z is the one from the press, because a drag moves the prop in x and y
            // only; cake_prop has to stay at depth 0.5.
            expect_at(prop.world_position(), start + gb::Vec3{moved.x, moved.y, 0}, "following the finger");
            EXPECT_EQ(prop.scale(), scale_at_press) << "the pulse holds still while the prop is held";
        }
        // The release happens at the last drag point, so the finger adds no movement of its own
        // and the jump back is the script's work alone.
        g.release_at(grip + gb::Vec2{300, -160});
        expect_at(prop.world_position(), start, "sprung back");

        // More time has to pass before the second look: it shows that nothing moves the prop again
        // afterwards, and it gives the held pulse room to change the scale.
        g.run_for(0.2);
        expect_at(prop.world_position(), start, "still where it was pressed");
        if (c.pulses) {
            EXPECT_NE(prop.scale(), scale_at_press) << "the pulse goes on after the release";
        }
        EXPECT_EQ(g.world().script_errors(), 0);
    }
}

TEST(Drag, EveryPressOverwritesTheStoredPosition) {
    PrepGame pg("drag_props");
    auto& g = pg.g;
    gb::GameObject& cake = pg.obj("cake_prop");
    // Taken before any press, so it is the scene's own placement and not something a drag script
    // has written.
    const gb::Vec3 first = cake.world_position();

    ASSERT_TRUE(g.drag_by("cake_prop", 2, 1));
    expect_at(cake.world_position(), first, "back after the first drag");

    // Pressed again after springing back: it starts from the restored place.
    ASSERT_TRUE(g.press("cake_prop"));
    expect_at(stored(), first, "second press");
    // The prop is moved away before the release, so the second hold is a real drag and not a tap
    // that leaves it in place.
    g.move_to(g.screen_point(cake) + gb::Vec2{50, 50});
    g.release();

    // A step moves the prop; the next press stores the new place.
    const gb::Vec3 moved{-6, -4, 0.5f};
    // Moves the prop without a press, so the stored position is out of date until the next press
    // replaces it.
    cake.set_world_position(moved);
    ASSERT_TRUE(g.drag_by("cake_prop", 3, 3));
    expect_at(stored(), moved, "press after the prop was moved");
    // This fails if the position were stored on the first press only: the cake would then go back
    // to its place in the scene instead of (-6, -4, 0.5).
    expect_at(cake.world_position(), moved, "back where it was pressed, not where it was first");

    // One slot for the game: pressing another prop takes it over.
    const gb::Vec3 cookies = pg.obj("cookies_prop").world_position();
    ASSERT_TRUE(g.press("cookies_prop"));
    // The cake's position is lost at this point. That works because a position is needed only
    // between a press and its own release.
    expect_at(stored(), cookies, "press on another prop");
    g.release();
}

TEST(Drag, EveryReleaseShowsTheCursor) {
    for (const char* prop : {"cake_prop", "cupcake_prop", "cookies_prop"}) {
        SCOPED_TRACE(prop);
        PrepGame pg("drag_props");
        auto& g = pg.g;
        // It has to be a reference: a copy would keep the value set here and miss what the release
        // does.
        auto& cursor = g.world().input().cursor_visible;

        cursor = false;
        ASSERT_TRUE(g.press(prop));
        EXPECT_FALSE(cursor) << "a press leaves the cursor alone";
        g.release();
        EXPECT_TRUE(cursor) << "a tap";

        // The tap has just left the cursor visible, so it is hidden again; otherwise the check
        // after the drag would pass without the drag doing anything.
        cursor = false;
        ASSERT_TRUE(g.drag_by(prop, 1.5f, -1));
        EXPECT_TRUE(cursor) << "a drag";
    }
}

TEST(Drag, AnAcceptedDropKeepsThePropWhereItWasTaken) {
    PrepGame pg("drag_props");
    auto& g = pg.g;
    gb::GameObject& catcher = pg.obj("catcher");
    const gb::Vec3 start = catcher.world_position();
    // Hidden beforehand, because a visible cursor is the trace a drag script leaves on release,
    // and the test wants to see that trace missing.
    g.world().input().cursor_visible = false;

    // While the prop is still held, touching the bowl makes DropOnBowl remove the Drag_MN
    // component. When the finger lifts there is no drag script left to send the prop back.
    ASSERT_TRUE(g.drag("catcher", "bowl"));

    EXPECT_TRUE(pg.script<prep_test::DropOnBowl>("catcher").accepted);
    EXPECT_EQ(catcher.get<Drag_MN>(), nullptr);
    // The exact resting place doesn't matter, only that it is clearly away from the start. A
    // sprung-back prop would give a length of about 0.
    const gb::Vec3 off = catcher.world_position() - start;
    EXPECT_GT(off.length(), 1.0f) << "not sprung back";
    EXPECT_FALSE(g.world().input().cursor_visible) << "the release did not reach a drag script";
    EXPECT_EQ(g.world().script_errors(), 0);
}

TEST(Drag, OnlyAPressOnThePropStartsAHold) {
    PrepGame pg("drag_props");
    auto& g = pg.g;

    // A drag script that joins a prop already held has nothing to spring back to.
    gb::GameObject& plain = pg.obj("plain");
    const gb::Vec3 start = plain.world_position();
    // The press has to come before the script is added, so that the script sees later moves and
    // the release but never the press.
    ASSERT_TRUE(g.press("plain"));
    plain.add<cookies_Drag_MN>();
    // A recognisable position that no prop starts from here: if the late script sprang back on
    // release, the prop would land at (7, 7) and the check below would show it.
    GameManager::Instance().is_old_position = {7, 7, 0};
    g.world().input().cursor_visible = false;
    g.move_to(g.screen_point(plain) + gb::Vec2{100, 100});
    expect_at(plain.world_position(), start, "not following without a press");
    g.release();
    expect_at(plain.world_position(), start, "not sent to a stale place");
    EXPECT_FALSE(g.world().input().cursor_visible);

    // An untouchable prop gets no press at all.
    gb::GameObject& cake = pg.obj("cake_prop");
    const gb::Vec3 cake_start = cake.world_position();
    kitchen::set_touchable(cake, false);
    // The call succeeds even though the cake ignores touches, so its result proves nothing; the
    // unchanged position and the untouched slot do.
    ASSERT_TRUE(g.drag_by("cake_prop", 2, 0));
    expect_at(cake.world_position(), cake_start, "untouchable");
    // Still the value planted in the first half, so neither the late script's hold nor this
    // refused press has written to the slot.
    expect_at(stored(), {7, 7, 0}, "nothing stored");
    EXPECT_EQ(g.world().script_errors(), 0);
}

TEST(Drag, NotificationsAreRaisedOnPressEveryDragStepAndRelease) {
    PrepGame pg("drag_props");
    auto& g = pg.g;
    auto& drag = pg.script<Drag_MN>("cake_prop");
    int down = 0, moves = 0, up = 0;
    drag.ActionDownEvent.add([&] { ++down; });
    // Only this listener's id is kept, since it is the only one removed later.
    const int move_id = drag.ActionMoveEvent.add([&] { ++moves; });
    drag.ActionUpEvent.add([&] { ++up; });

    ASSERT_TRUE(g.drag_by("cake_prop", 2, 1));  // twelve steps
    EXPECT_EQ(down, 1);
    EXPECT_EQ(moves, 12);
    EXPECT_EQ(up, 1);

    drag.ActionMoveEvent.remove(move_id);
    // The second drag tells the lists apart: down and up go on to 2, while moves stays at 12
    // because its one listener is gone.
    ASSERT_TRUE(g.drag_by("cake_prop", 2, 1));
    EXPECT_EQ(down, 2);
    EXPECT_EQ(moves, 12) << "removed";
    EXPECT_EQ(up, 2);

    // A copy of the prop starts with nobody listening.
    gb::GameObject& copy = g.world().instantiate(pg.obj("cake_prop"));
    // Listeners belong to one script instance. If they were copied along, dragging the copy would
    // also call the listeners of the original, which still has its own.
    EXPECT_EQ(copy.get<Drag_MN>()->ActionDownEvent.size(), 0u);
    EXPECT_EQ(drag.ActionDownEvent.size(), 1u);
}

TEST(Notification, ChangesDuringARaiseCountFromTheNextOne) {
    kitchen::Notification n;
    std::vector<std::string> log;
    int second = 0;
    // The id is stored outside because the next listener needs it to remove this one while a raise
    // is running.
    second = n.add([&] { log.push_back("second"); });
    n.add([&] {
        log.push_back("third");
        n.remove(second);
        n.add([&] { log.push_back("late"); });
    });
    // Listeners run in the order they were added. The first has already run when it is removed,
    // and "late" joins too late for this round.
    n.raise();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}));
    log.clear();
    n.raise();
    // The other listener runs again here: it removes an id that is already gone, which has to be
    // harmless, and adds another "late". Only the "late" from the first raise is logged, so a
    // third raise would log it twice.
    EXPECT_EQ(log, (std::vector<std::string>{"third", "late"}));
}

TEST(DragHooks, FruitHandShowsWhileAFruitIsHeldOnTheCakeMixingScreen) {
    struct Case {
        const char* scene;
        const char* prop;
        bool shows;
    };
    const Case cases[] = {
        {"cake_mixing", "fruit", true},          // Drag_MN, tag "furits"
        {"cake_mixing", "butter", false},        // not a fruit
        {"cake_mixing", "cookie_fruit", false},  // cookies_Drag_MN has no hook
        {"drag_props", "fruit", false},          // another screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.prop);
        PrepGame pg(c.scene);
        auto& g = pg.g;
        gb::GameObject& hand = pg.obj("fruit_hand");
        // The hint has to start hidden, or the rows that expect no change could not be told from a
        // hint that was on all along.
        ASSERT_FALSE(kitchen::picture_shown(hand));

        ASSERT_TRUE(g.press(c.prop));
        // The check follows a move, so the hint must last through the drag and not just appear on
        // the press.
        g.move_to(g.screen_point(pg.obj(c.prop)) + gb::Vec2{80, 0});
        EXPECT_EQ(kitchen::picture_shown(hand), c.shows);
        EXPECT_TRUE(hand.active_self()) << "only the picture changes";
        g.release();
        EXPECT_FALSE(kitchen::picture_shown(hand));
        EXPECT_EQ(g.world().script_errors(), 0);
    }
}

// A cake controller that wires its fruit hint as a picture component.
class SpriteHandController : public gb::Script {
public:
    // Same field name as in RecordingMixer but another type, so the hook has to cope with a
    // reference to the picture itself as well as to the object that carries it.
    gb::Ref<gb::Sprite> fruit_hand;
    static void describe(gb::Describe<SpriteHandController>& d) {
        d.field("fruit_hand", &SpriteHandController::fruit_hand);
    }
};

TEST(DragHooks, FruitHandMayBeWiredAsItsPicture) {
    PrepGame pg("cake_mixing",
                [](gb::ScriptRegistry& r) { r.add<SpriteHandController>("cake_Controler_MN"); });
    auto& g = pg.g;
    ASSERT_TRUE(g.press("fruit"));
    EXPECT_TRUE(kitchen::picture_shown(pg.obj("fruit_hand")));
    g.release();
    EXPECT_FALSE(kitchen::picture_shown(pg.obj("fruit_hand")));
}

TEST(DragHooks, FruitDragsOnWithoutAMixingController) {
    PrepGame pg("cake_mixing");
    auto& g = pg.g;
    g.world().destroy(pg.obj("controller"));
    // A frame passes between the destroy and the drag, so the press meets a scene in which the
    // controller is already gone.
    g.frame();
    gb::GameObject& fruit = pg.obj("fruit");
    const gb::Vec3 start = fruit.world_position();

    ASSERT_TRUE(g.drag_by("fruit", 2, 0));

    expect_at(fruit.world_position(), start, "sprung back");
    EXPECT_FALSE(kitchen::picture_shown(pg.obj("fruit_hand")));
    EXPECT_EQ(g.world().script_errors(), 0);
}

TEST(DragHooks, ReleasingTheSpoonOnTheFillingScreenResetsIt) {
    struct Case {
        const char* scene;
        const char* prop;
        // A count and not a flag, so a hook that ran twice for one release would fail too.
        int resets;
    };
    const Case cases[] = {
        {"4-cupcake_Filling", "spoon", 1},
        {"4-cupcake_Filling", "pin", 0},  // not the spoon
        {"drag_props", "spoon", 0},       // another screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.prop);
        PrepGame pg(c.scene);
        auto& g = pg.g;
        // Both scenes need an object called filling, since the lookup throws without one. On the
        // drag_props screen it is there but must not be called.
        auto& filling = pg.script<prep_test::FillingRecorder>("filling");

        ASSERT_TRUE(g.press(c.prop));
        EXPECT_EQ(filling.spoon_resets, 0) << "not on the press";
        g.move_to(g.screen_point(pg.obj(c.prop)) + gb::Vec2{80, 0});
        g.release();
        EXPECT_EQ(filling.spoon_resets, c.resets);
        EXPECT_EQ(g.world().script_errors(), 0);
    }

    // Without the filling controller the spoon still springs back.
    PrepGame pg("4-cupcake_Filling");
    pg.g.world().destroy(pg.obj("filling"));
    pg.g.frame();
    const gb::Vec3 start = pg.obj("spoon").world_position();
    // The hook finds no controller to call here, and that must neither raise a script error nor
    // keep the prop from going back.
    ASSERT_TRUE(pg.g.drag_by("spoon", 1, 1));
    expect_at(pg.obj("spoon").world_position(), start, "sprung back");
    EXPECT_EQ(pg.g.world().script_errors(), 0);
}

}  // namespace
