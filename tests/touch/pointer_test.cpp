// Pointer routing: which object is on top, the press/drag/release/tap/hover
// sequence, buttons, and the screen point of an object.
#include <algorithm>
#include <functional>

#include "tests/touch/touch_fixture.h"

namespace gb::test {
namespace {

// Screen pixels, with y growing downward, while world and canvas y grow upward. A world unit spans
// 108 pixels and a canvas unit spans one, as the ScreenPoints cases work out.
constexpr Vec2 kCenter{960, 540};  // world (0, 0) and canvas (0, 0)

// Takes the log by value, so the caller's copy keeps its hover lines. Hover repeats on every frame
// the pointer rests on something, so tests that care about the gesture strip it instead of
// counting frames.
Log without_hover(Log log) {
    std::erase_if(log, [](const std::string& l) { return l.ends_with(" hovering"); });
    return log;
}

// ---------------------------------------------------------------- what is on top

GameObject& world_thing(TouchWorld& t, const char* name, int order, Vec3 at = {},
                        GameObject* parent = nullptr) {
    // The box is centred on the object and reaches 1 unit, or 108 pixels, to each side. At the
    // origin it covers kCenter; at x = 3 it spans 2 to 4 and does not.
    GameObject& o = t.object(name, at, parent);
    o.add<Sprite>().order = order;
    t.box(o, {2, 2});
    return o;
}

// Sits at the parent's origin and covers pixels 810 to 1110 across and 390 to 690 down, so kCenter
// is inside. No Area is added: the image alone takes the pointer.
GameObject& ui_thing(TouchWorld& t, const char* name, GameObject& parent) {
    GameObject& o = t.object(name, {}, &parent);
    o.add<UiImage>().size = {300, 300};
    return o;
}

// The two names are separate because an object can cover what lies below it and still refuse the
// press itself.
struct TopCase {
    const char* name;
    std::function<void(TouchWorld&)> build;
    const char* topmost;   // nullptr: nothing under the pointer
    const char* receiver;  // what a press reaches
};

class Topmost : public testing::TestWithParam<TopCase> {};

// Asks both lookups before pressing, then reads the log, so the answer of hit_test and the routing
// of a real press have to agree.
TEST_P(Topmost, ThePressGoesToWhatIsDrawnInFront) {
    const TopCase& c = GetParam();
    TouchWorld t;
    c.build(t);
    GameObject* top = t.pointer.topmost(t.world, kCenter);
    GameObject* hit = t.pointer.hit_test(t.world, kCenter);
    EXPECT_EQ(top ? top->name() : "(none)", c.topmost ? c.topmost : "(none)");
    EXPECT_EQ(hit ? hit->name() : "(none)", c.receiver ? c.receiver : "(none)");

    t.press(kCenter);
    Log expect;
    // Hover is logged before the press of the same frame. With no receiver the expected log stays
    // empty, so even a stray hover line fails the case.
    if (c.receiver) expect = {std::string(c.receiver) + " hovering", std::string(c.receiver) + " pressed"};
    EXPECT_EQ(t.take(), expect);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, Topmost,
    testing::Values(TopCase{"higher_sprite_order",
                            [](TouchWorld& t) {
                                // The expected winner is created first, so the rule that favours
                                // the later object on a tie cannot be what puts it in front.
                                world_thing(t, "front", 2);
                                world_thing(t, "back", 1);
                            },
                            "front", "front"},
                    TopCase{"nearer_on_the_same_order",
                            [](TouchWorld& t) {
                                world_thing(t, "far", 0, {0, 0, 0});
                                // A smaller z is nearer, so -1 beats 0 once the sprite orders are
                                // equal.
                                world_thing(t, "near", 0, {0, 0, -1});
                            },
                            "near", "near"},
                    TopCase{"later_in_the_tree_on_a_tie",
                            [](TouchWorld& t) {
                                world_thing(t, "first", 0);
                                world_thing(t, "second", 0);
                            },
                            "second", "second"},
                    TopCase{
                        "child_over_parent",
                        [](TouchWorld& t) { world_thing(t, "child", 0, {}, &world_thing(t, "parent", 0)); },
                        "child", "child"},
                    TopCase{"ui_over_world",
                            [](TouchWorld& t) {
                                GameObject& c = t.canvas("canvas", 0);
                                // Order 100 and a later place in the tree both speak for the
                                // table, yet the panel on a canvas of order 0 wins: sprite order
                                // is not weighed against canvas order.
                                world_thing(t, "table", 100);
                                ui_thing(t, "panel", c);
                            },
                            "panel", "panel"},
                    TopCase{"higher_canvas_over_lower",
                            [](TouchWorld& t) {
                                // The popup exists before the menu, so canvas order, 2 against 1,
                                // has to decide here and not creation order.
                                ui_thing(t, "popup", t.canvas("front", 2));
                                ui_thing(t, "menu", t.canvas("back", 1));
                            },
                            "popup", "popup"},
                    TopCase{"later_sibling_in_a_canvas",
                            [](TouchWorld& t) {
                                GameObject& c = t.canvas("canvas", 0);
                                ui_thing(t, "under", c);
                                ui_thing(t, "over", c);
                            },
                            "over", "over"},
                    TopCase{"disabled_area_is_not_there",
                            [](TouchWorld& t) {
                                world_thing(t, "below", 0);
                                world_thing(t, "above", 5).get<Area>()->set_enabled(false);
                            },
                            "below", "below"},
                    TopCase{"hidden_object_is_not_there",
                            [](TouchWorld& t) {
                                world_thing(t, "below", 0);
                                world_thing(t, "above", 5).set_active(false);
                            },
                            "below", "below"},
                    TopCase{"image_that_is_no_raycast_target",
                            [](TouchWorld& t) {
                                world_thing(t, "table", 0);
                                // The image stays in front, but the pointer passes through it to
                                // the table.
                                ui_thing(t, "glass", t.canvas("canvas", 0)).get<UiImage>()->raycast_target =
                                    false;
                            },
                            "table", "table"},
                    TopCase{"ui_object_whose_area_is_disabled",
                            [](TouchWorld& t) {
                                world_thing(t, "table", 0);
                                GameObject& o = ui_thing(t, "badge", t.canvas("canvas", 0));
                                // The image by itself would take the pointer. Giving the object an
                                // Area that is disabled withdraws it, and the table below is
                                // reached.
                                t.box(o, {300, 300}).set_enabled(false);
                            },
                            "table", "table"},
                    TopCase{"disabled_canvas",
                            [](TouchWorld& t) {
                                world_thing(t, "table", 0);
                                GameObject& c = t.canvas("canvas", 0);
                                ui_thing(t, "panel", c);
                                // The panel and its image stay enabled; switching off the canvas
                                // above them is enough to let the pointer through.
                                c.get<Canvas>()->set_enabled(false);
                            },
                            "table", "table"},
                    TopCase{"button_not_interactable_covers_and_gets_nothing",
                            [](TouchWorld& t) {
                                world_thing(t, "table", 0);
                                // A locked button still counts as topmost, so the press does not
                                // fall through to the table, but hit_test yields null and nothing
                                // is logged, hover included.
                                ui_thing(t, "locked", t.canvas("canvas", 0)).add<Button>().interactable =
                                    false;
                            },
                            "locked", nullptr},
                    TopCase{"icon_inside_a_button",
                            [](TouchWorld& t) {
                                GameObject& btn = ui_thing(t, "btn", t.canvas("canvas", 0));
                                btn.add<Button>();
                                // The icon is drawn over the button and covers kCenter, yet both
                                // lookups must name the button: an object with nothing to receive
                                // the pointer hands it to its parent.
                                GameObject& icon = t.world.create("icon", &btn);  // no scripts of its own
                                icon.add<UiImage>().size = {100, 100};
                            },
                            "btn", "btn"},
                    TopCase{"area_off_to_the_side",
                            [](TouchWorld& t) {
                                // The box now spans x = 2 to 4, or pixels 1176 to 1392, so the
                                // pointer at 960 misses it although the object itself sits at the
                                // origin.
                                world_thing(t, "shelf", 0).get<Area>()->offset = {3, 0};
                            },
                            nullptr, nullptr},
                    TopCase{"nothing", [](TouchWorld&) {}, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- gestures

struct Kitchen {
    // Must stay the first member: the two references below are initialised in declaration order
    // and are built from it.
    TouchWorld t;
    // The spoon covers x = -4 to -2 and the bowl 2 to 4, with centres at pixels 636 and 1284, so
    // kCenter lies between them over nothing.
    GameObject& spoon = world_thing(t, "spoon", 0, {-3, 0, 0});
    GameObject& bowl = world_thing(t, "bowl", 0, {3, 0, 0});
};

// The press fixes which object owns the gesture. Drags and the release go to that owner, while
// hover follows whatever is under the pointer now. Releasing over the bowl therefore gives the
// spoon a release but no tap.
TEST(Pointer, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.press(t.at(k.spoon));
    EXPECT_EQ(t.take(), (Log{"spoon hovering", "spoon pressed"}));
    t.move(kCenter);
    EXPECT_EQ(t.take(), (Log{"spoon dragged"}));
    t.move(t.at(k.bowl));
    EXPECT_EQ(t.take(), (Log{"bowl hovering", "spoon dragged"}));
    t.release(t.at(k.bowl));
    EXPECT_EQ(t.take(), (Log{"bowl hovering", "spoon released"}));
    // The owner is dropped once the release has been delivered, so a later press starts fresh.
    EXPECT_EQ(t.pointer.pressed(), nullptr);
}

TEST(Pointer, PressAndReleaseOnTheSameObjectIsATap) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.press(t.at(k.spoon));
    // 20 pixels is well inside the 108 the box reaches from its centre, so moving does not by
    // itself rule out a tap.
    t.move(t.at(k.spoon) + Vec2{20, 0});  // still on the spoon
    // The pointer jumps back 20 pixels in this frame, yet only one drag is expected in total: the
    // release frame reports no drag.
    t.release(t.at(k.spoon));
    EXPECT_EQ(without_hover(t.take()),
              (Log{"spoon pressed", "spoon dragged", "spoon released", "spoon tapped"}));

    // A press and release inside one frame is a tap too.
    t.world.input().press_pointer(t.at(k.bowl));
    // Both inputs are set before a single step, so the whole sequence has to come out of one
    // frame, in order, with one hover line.
    t.world.input().release_pointer(t.at(k.bowl));
    t.step();
    EXPECT_EQ(t.take(), (Log{"bowl hovering", "bowl pressed", "bowl released", "bowl tapped"}));
}

// The steps without movement, three after the press and one after the move, must add no drag. The
// release repeats the last position for the same reason.
TEST(Pointer, DragOnlyWhenThePointerMoves) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.press(t.at(k.spoon));
    t.step(3);
    t.move(t.at(k.spoon) + Vec2{5, 5});
    t.step();
    t.release(t.at(k.spoon) + Vec2{5, 5});
    EXPECT_EQ(without_hover(t.take()),
              (Log{"spoon pressed", "spoon dragged", "spoon released", "spoon tapped"}));
}

TEST(Pointer, HoverEveryFrameWhileThePointerIsThere) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.move(t.at(k.bowl));
    // The move runs one frame and this runs two more, which makes the three hover lines expected
    // next.
    t.step(2);
    EXPECT_EQ(t.take(), (Log{"bowl hovering", "bowl hovering", "bowl hovering"}));
    t.press(t.at(k.spoon));
    t.move(t.at(k.bowl));  // held over another object
    EXPECT_EQ(t.take(), (Log{"spoon hovering", "spoon pressed", "bowl hovering", "spoon dragged"}));
    t.release(t.at(k.bowl));
    // Discards the lines of the release, so the final check sees just the frames without a
    // pointer.
    t.take();
    t.world.input().pointer_present = false;  // the finger has lifted
    t.step(2);
    EXPECT_TRUE(t.take().empty());
}

// Ownership of a gesture does not depend on the area still being touchable. Drag and release keep
// arriving, while hover and tap, which need a hit under the pointer, stop.
TEST(Pointer, PressedObjectKeepsTheGestureWhenItsAreaIsDisabled) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.press(t.at(k.spoon));
    k.spoon.get<Area>()->set_enabled(false);
    t.move(t.at(k.spoon) + Vec2{10, 0});
    t.release(t.at(k.spoon) + Vec2{10, 0});
    // Not a tap: at release nothing takes the pointer there any more.
    EXPECT_EQ(t.take(), (Log{"spoon hovering", "spoon pressed", "spoon dragged", "spoon released"}));
}

// Destroying the owner must clear it from the pointer, or the later move and release would reach
// an object that no longer exists. The spoon gets no release line. After the step k.spoon refers
// to a dead object and must not be used.
TEST(Pointer, PressedObjectDestroyedWhileHeldEndsTheGesture) {
    Kitchen k;
    TouchWorld& t = k.t;
    t.press(t.at(k.spoon));
    t.take();
    t.world.destroy(k.spoon);
    t.step();  // still there for this frame's input, gone at its end
    EXPECT_EQ(t.take(), (Log{"spoon hovering"}));
    t.move(kCenter);
    t.release(kCenter);
    EXPECT_TRUE(t.take().empty());
}

// ---------------------------------------------------------------- buttons

struct ButtonCase {
    const char* name;
    bool interactable;
    bool release_inside;
    // Makes the button not interactable between press and release.
    bool lock_while_held;
    Log expect;  // without hovering
};

class Buttons : public testing::TestWithParam<ButtonCase> {};

// The click is observed through the target, whose line follows the tap in the shared log. It needs
// the button to be interactable at the press and still so at the release.
TEST_P(Buttons, ClickOnReleaseInsideAnInteractableButton) {
    const ButtonCase& c = GetParam();
    TouchWorld t;
    GameObject& target = t.object("target");
    GameObject& btn = t.object("btn", {200, 100, 0}, &t.canvas("canvas", 0));
    btn.add<UiImage>().size = {200, 100};
    Button& b = btn.add<Button>();
    b.target = target.ref();
    b.method = "Hit";
    b.interactable = c.interactable;

    t.press(t.at(btn));
    // Done after the press was delivered, so the case expects the press line and then nothing: no
    // drag, release, tap or click.
    if (c.lock_while_held) b.interactable = false;
    // The button reaches 100 by 50 pixels from its centre, so (90, 40) is just inside and (110, 0)
    // is 10 pixels outside. Both differ from the press point, which is why the open cases expect a
    // drag.
    Vec2 up = c.release_inside ? t.at(btn) + Vec2{90, 40} : t.at(btn) + Vec2{110, 0};
    t.move(up);
    t.release(up);
    EXPECT_EQ(without_hover(t.take()), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, Buttons,
    testing::Values(
        ButtonCase{"release_inside",
                   true,
                   true,
                   false,
                   {"btn pressed", "btn dragged", "btn released", "btn tapped", "target click"}},
        ButtonCase{"release_outside", true, false, false, {"btn pressed", "btn dragged", "btn released"}},
        ButtonCase{"not_interactable", false, true, false, {}},
        ButtonCase{"locked_while_held", true, true, true, {"btn pressed"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- screen points

struct PointCase {
    const char* name;
    std::function<GameObject&(TouchWorld&)> build;
    Vec2 expect;
};

class ScreenPoints : public testing::TestWithParam<PointCase> {};

// Goes both ways: the object is mapped to a screen point, and a hit test at that point must return
// the same object. The tolerance is a hundredth of a pixel.
TEST_P(ScreenPoints, CentreOfTheTouchAreaOnScreen) {
    const PointCase& c = GetParam();
    TouchWorld t;
    GameObject& o = c.build(t);
    Vec2 p = t.at(o);
    EXPECT_NEAR(p.x, c.expect.x, 1e-2f);
    EXPECT_NEAR(p.y, c.expect.y, 1e-2f);
    EXPECT_EQ(t.pointer.hit_test(t.world, p), &o);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, ScreenPoints,
    testing::Values(PointCase{"world_object",
                              [](TouchWorld& t) -> GameObject& {
                                  // One unit right adds 108 pixels to x, and two units up take 216
                                  // from y, giving (1068, 324).
                                  return world_thing(t, "jar", 0, {1, 2, 0});
                              },
                              {960 + 108, 540 - 216}},
                    PointCase{"world_area_with_offset_under_a_turned_parent",
                              [](TouchWorld& t) -> GameObject& {
                                  GameObject& shelf = t.world.create("shelf");
                                  shelf.set_rotation(90);
                                  GameObject& jar = world_thing(t, "jar", 0, {}, &shelf);
                                  // The quarter turn carries the offset (1, 0) to (0, 1), hence
                                  // 540 - 108 = 432 on screen.
                                  jar.get<Area>()->offset = {1, 0};  // one unit up once turned
                                  // Reaches only 27 pixels from its centre, so the jar's own
                                  // origin, 108 pixels away, is outside. A point worked out
                                  // without the offset would miss in the hit test.
                                  jar.get<Area>()->size = {0.5f, 0.5f};
                                  return jar;
                              },
                              {960, 540 - 108}},
                    PointCase{"polygon_centre",
                              [](TouchWorld& t) -> GameObject& {
                                  GameObject& o = t.object("slice", {-1, 0, 0});
                                  // The corners centre on (1, 1) in local space; with the object
                                  // at x = -1 that is world (0, 1), or pixel (960, 432).
                                  o.add<Area>(Area::polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
                                  return o;
                              },
                              {960, 540 - 108}},
                    PointCase{"ui_image",
                              [](TouchWorld& t) -> GameObject& {
                                  GameObject& o = ui_thing(t, "coin", t.canvas("canvas", 0));
                                  // Canvas units map one to one: 960 + 100 = 1060, and y = -50
                                  // lies below the centre, so 540 + 50 = 590.
                                  o.set_position({100, -50, 0});
                                  return o;
                              },
                              {1060, 590}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::test
