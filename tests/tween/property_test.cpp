// Every kind of tween drives its own property, halfway at half time on a
// linear curve and exactly on the target at the end, leaving the channels it
// does not own alone; and speed-based tweens take distance / speed.
#include <functional>
#include <vector>

#include "platform/engine/visuals.h"
#include "tests/tween/tween_fixture.h"

namespace gb::test {
namespace {

using Values = std::vector<float>;

// References to one object and the three components on it, so any case can start its tween on
// whichever part owns the property.
struct Subject {
    GameObject& obj;
    Sprite& sprite;
    UiImage& image;
    Text& text;
};

// One row of the table. `read` returns whole vectors or colours, including channels the tween must
// not touch, so a stray write shows up as a mismatch. Its channel order and count must match `mid`
// and `end`, which are compared index by index.
struct PropertyCase {
    const char* name;
    // The number is a duration only in the first test. The speed test passes distance / 1.5 here
    // and then calls speed_based(), so the same argument is read as units per second.
    std::function<Tween(Subject&, double)> start;  // (subject, duration)
    std::function<Values(Subject&)> read;
    // The midpoint of start and target in each channel: Move takes x from 1 to 5, so 3 is
    // expected. Changing a start value in subject() means reworking these.
    Values mid;  // after half the time, linear
    // Compared with ==, so write the very literals given to the tween and the untouched start
    // values as they are.
    Values end;
};

Values xyz(Vec3 v) {
    return {v.x, v.y, v.z};
}
Values rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Starts at position (1, 2, 3), scale (1, 1, 1), rotation 10, fill 0, colours (0.2, 0.2, 0.2, 1).
// clang-format off
const PropertyCase kCases[] = {
    {"Move", [](Subject& s, double d) { return tween::move(s.obj, {5, -2, 7}, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {3, 0, 5}, {5, -2, 7}},
    {"MoveLocal", [](Subject& s, double d) { return tween::move_local(s.obj, {-1, 2, 3}, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {0, 2, 3}, {-1, 2, 3}},
    {"MoveX", [](Subject& s, double d) { return tween::move_x(s.obj, 9, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {5, 2, 3}, {9, 2, 3}},
    {"MoveY", [](Subject& s, double d) { return tween::move_y(s.obj, 0, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {1, 1, 3}, {1, 0, 3}},
    {"MoveZ", [](Subject& s, double d) { return tween::move_z(s.obj, -1, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {1, 2, 1}, {1, 2, -1}},
    {"MoveLocalX", [](Subject& s, double d) { return tween::move_local_x(s.obj, -3, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {-1, 2, 3}, {-3, 2, 3}},
    {"MoveLocalY", [](Subject& s, double d) { return tween::move_local_y(s.obj, 4, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {1, 3, 3}, {1, 4, 3}},
    {"MoveLocalZ", [](Subject& s, double d) { return tween::move_local_z(s.obj, 0, d); },
     [](Subject& s) { return xyz(s.obj.position()); }, {1, 2, 1.5f}, {1, 2, 0}},
    {"ScaleVec3", [](Subject& s, double d) { return tween::scale(s.obj, Vec3{3, 0, 2}, d); },
     [](Subject& s) { return xyz(s.obj.scale()); }, {2, 0.5f, 1.5f}, {3, 0, 2}},
    {"ScaleVec2KeepsZ", [](Subject& s, double d) { return tween::scale(s.obj, Vec2{0, 2}, d); },
     [](Subject& s) { return xyz(s.obj.scale()); }, {0.5f, 1.5f, 1}, {0, 2, 1}},
    {"ScaleUniform", [](Subject& s, double d) { return tween::scale(s.obj, 0.0f, d); },
     [](Subject& s) { return xyz(s.obj.scale()); }, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
    {"ScaleX", [](Subject& s, double d) { return tween::scale_x(s.obj, 0.5f, d); },
     [](Subject& s) { return xyz(s.obj.scale()); }, {0.75f, 1, 1}, {0.5f, 1, 1}},
    {"ScaleY", [](Subject& s, double d) { return tween::scale_y(s.obj, 3, d); },
     [](Subject& s) { return xyz(s.obj.scale()); }, {1, 2, 1}, {1, 3, 1}},
    {"Rotate", [](Subject& s, double d) { return tween::rotate(s.obj, -350, d); },
     [](Subject& s) { return Values{s.obj.rotation()}; }, {-170}, {-350}},
    {"RotateLocal", [](Subject& s, double d) { return tween::rotate_local(s.obj, 30, d); },
     [](Subject& s) { return Values{s.obj.rotation()}; }, {20}, {30}},
    {"Fill", [](Subject& s, double d) { return tween::fill(s.image, 0.5f, d); },
     [](Subject& s) { return Values{s.image.fill_amount}; }, {0.25f}, {0.5f}},
    {"SpriteColor", [](Subject& s, double d) { return tween::color(s.sprite, {1, 0, 0.6f, 0}, d); },
     [](Subject& s) { return rgba(s.sprite.color); }, {0.6f, 0.1f, 0.4f, 0.5f}, {1, 0, 0.6f, 0}},
    {"ImageColor", [](Subject& s, double d) { return tween::color(s.image, {0, 1, 0, 1}, d); },
     [](Subject& s) { return rgba(s.image.color); }, {0.1f, 0.6f, 0.1f, 1}, {0, 1, 0, 1}},
    {"TextColor", [](Subject& s, double d) { return tween::color(s.text, {0.2f, 0.2f, 1, 1}, d); },
     [](Subject& s) { return rgba(s.text.color); }, {0.2f, 0.2f, 0.6f, 1}, {0.2f, 0.2f, 1, 1}},
    {"SpriteAlpha", [](Subject& s, double d) { return tween::alpha(s.sprite, 0, d); },
     [](Subject& s) { return rgba(s.sprite.color); }, {0.2f, 0.2f, 0.2f, 0.5f}, {0.2f, 0.2f, 0.2f, 0}},
    {"ImageAlpha", [](Subject& s, double d) { return tween::alpha(s.image, 0.5f, d); },
     [](Subject& s) { return rgba(s.image.color); }, {0.2f, 0.2f, 0.2f, 0.75f}, {0.2f, 0.2f, 0.2f, 0.5f}},
    {"TextAlpha", [](Subject& s, double d) { return tween::alpha(s.text, 0, d); },
     [](Subject& s) { return rgba(s.text.color); }, {0.2f, 0.2f, 0.2f, 0.5f}, {0.2f, 0.2f, 0.2f, 0}},
};
// clang-format on

class TweenPropertyTest : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {
protected:
    // Builds the start state that the table's midpoints assume. The position goes in through
    // make(), the rest is set here.
    Subject subject() {
        GameObject& o = make("subject", {1, 2, 3});
        o.set_rotation(10);
        auto& sprite = o.add<Sprite>();
        auto& image = o.add<UiImage>();
        auto& text = o.add<Text>();
        sprite.color = image.color = text.color = {0.2f, 0.2f, 0.2f, 1};
        image.fill_amount = 0;
        return {o, sprite, image, text};
    }
    // ASSERT_EQ needs a function returning void. On a size mismatch it leaves before the loop can
    // index past the shorter list, but the calling test carries on.
    static void expect_values(const Values& got, const Values& want, const char* when) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], kEps) << when << " channel " << i;
    }
};

TEST_P(TweenPropertyTest, HalfwayAtHalfTimeAndExactAtTheEnd) {
    const PropertyCase& c = GetParam();
    Subject s = subject();
    const Values before = c.read(s);
    // Linear must be asked for: the default curve would already be three quarters of the way at
    // half time.
    Tween t = c.start(s, 1.0).ease(Ease::Linear);
    // Making a tween must not write to the property; the first change comes with the first world
    // step.
    expect_values(c.read(s), before, "before the first frame");
    run(0.5);
    expect_values(c.read(s), c.mid, "at half time");
    EXPECT_TRUE(t.active());
    run(0.5);
    EXPECT_EQ(c.read(s), c.end);  // exactly, not merely near
    EXPECT_FALSE(t.active());
    // Fill, colour and alpha cases start on a component, yet the question goes to the object:
    // nothing may be left running on it.
    EXPECT_FALSE(tween::is_tweening(s.obj));
}

TEST_P(TweenPropertyTest, SpeedBasedTakesDistanceOverSpeed) {
    const PropertyCase& c = GetParam();
    Subject s = subject();
    const Values before = c.read(s);
    // Straight-line distance over the channels, where untouched ones add 0. Move changes by (4,
    // -4, 4), so the distance is sqrt(48), about 6.93, and the speed about 4.62 per second. A
    // uniform scale to 0 counts as sqrt(3), not 1.
    double distance = 0;
    for (size_t i = 0; i < before.size(); ++i) distance += (c.end[i] - before[i]) * (c.end[i] - before[i]);
    distance = std::sqrt(distance);
    // A speed that makes the tween last 1.5 s.
    Tween t = c.start(s, distance / 1.5).ease(Ease::Linear).speed_based();
    run(0.75);
    expect_values(c.read(s), c.mid, "at half the distance");
    // 45 frames have run, and these 44 make 89 of the 90 in 1.5 s. Still active here and finished
    // one frame later pins the duration to the exact frame.
    run(0.75 - kFrame);
    EXPECT_TRUE(t.active());
    run(kFrame);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(c.read(s), c.end);
}

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenPropertyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both tweens run on one image with curves that leave the 0 to 1 range of progress, so the limits
// must be kept by what is written, not by the curve.
TEST_F(TweenTest, FillAndColourStayWithinZeroToOne) {
    GameObject& o = make("bar");
    auto& image = o.add<UiImage>();
    image.fill_amount = 0.5f;
    tween::fill(image, 1, 1).ease(Ease::OutBack);  // overshoots past 1 on the way
    tween::alpha(image, 0, 1).ease(Ease::InBack);  // dips below the start first
    float highest = 0, lowest_alpha = 1;
    // 60 frames cover the full second. Sampling after each one matters, because the overshoot is
    // gone again by the end. Early on, InBack's negative progress pushes alpha away from 0, hence
    // the upper check inside the loop.
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
        highest = std::max(highest, image.fill_amount);
        lowest_alpha = std::min(lowest_alpha, image.color.a);
        EXPECT_LE(image.color.a, 1.0f);
    }
    // Equality checks two things at once: fill did reach 1, and no frame went above it.
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(lowest_alpha, 0.0f);
}

// The first check only ties the tween to kDefaultEase. The second fixes the curve itself: 1 - (1 -
// 0.5)^2 = 0.75, and 0.75 of 4 is 3.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject& o = make("o");
    tween::move_x(o, 4, 1);
    run(0.5);
    EXPECT_NEAR(o.position().x, 4 * ease(kDefaultEase, 0.5f), kEps);
    EXPECT_NEAR(o.position().x, 3.0f, kEps);
}

TEST_F(TweenTest, FromPlaysFromTheTargetBackToThePresentValue) {
    GameObject& o = make("o");
    int done = 0;
    // The callback reads the scale itself, so the final value has to be written before on_complete
    // runs. The Vec2 target leaves z alone, which is checked below.
    tween::scale(o, Vec2{0.7f, 0.7f}, 1).ease(Ease::Linear).from().on_complete([&] {
        ++done;
        EXPECT_EQ(o.scale(), (Vec3{1, 1, 1}));
    });
    world.step(kFrame);
    // One linear frame covers 1/60 of the way from 0.7 up to 1, giving 0.705.
    EXPECT_NEAR(o.scale().x, 0.7f + 0.3f / 60, kEps);
    EXPECT_EQ(o.scale().z, 1.0f);
    // With the frame above this makes 61, one past the end, so a second completion call would show
    // in `done`.
    run(1);
    EXPECT_EQ(o.scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace gb::test
