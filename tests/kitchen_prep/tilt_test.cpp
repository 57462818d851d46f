// The three tilt controllers: the tilt factor, turning a parked prop while
// the pour phase is on, and starting each prop's pour at its angle.
#include "kitchen/prep/tilt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kitchen/prep/Spaceship.h"
#include "kitchen/prep/mobile_controler_Cupcake_MN.h"
#include "kitchen/prep/mobile_controler_cookies_MN.h"
#include "tests/kitchen_prep/prep_game.h"

namespace {

using prep_test::PourRecorder;
using prep_test::PrepGame;

// Only x changes from reading to reading; negative values tip the device the way that pours.
constexpr gb::Vec3 kLeft(float x) {
    return {x, 0, -1};
}

// Switches on the tilt controller of a prop (they start switched off, as
// the props' drops switch them on).
void enable_tilt(gb::GameObject& prop) {
    // Enables every script on the prop, not just its tilt controller, so it suits only props whose
    // other scripts may run as well.
    for (auto* s : prop.get_all<gb::Script>()) s->set_enabled(true);
}

TEST(Tilt, FactorIsZeroUntilMinusPointTwoAndAtLeastOneFromThere) {
    struct Case {
        float x;
        float factor;
    };
    // The non-zero rows lie on one line that starts at 1 and gains 1 for each further 0.15 of
    // tilt. For -0.5 that is 1 + 0.3 / 0.15 = 3, and for -1 it is 1 + 0.8 / 0.15 = 19/3.
    const Case cases[] = {
        {0, 0},       {0.5f, 0},   {1, 0},       // flat or tipped the other way
        {-0.005f, 0}, {-0.01f, 0}, {-0.04f, 0},  // hardly tipped
        {-0.1f, 0},   {-0.19f, 0},               // tipped, but under 0.2 g
        {-0.2f, 1},   {-0.35f, 2}, {-0.5f, 3},  {-1, 19.0f / 3},
    };
    // The scene has no mixing controller, so the props stay still and the two scripts can be asked
    // for their value at any tilt.
    PrepGame pg("tilt_orphan");
    auto& cake = pg.script<Spaceship>("milk_pack");
    auto& cookies = pg.script<mobile_controler_cookies_MN>("flour");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(kitchen::tilt_factor(kLeft(c.x)), c.factor, 1e-5);
        pg.g.tilt(kLeft(c.x));
        EXPECT_NEAR(cake.GetTiltValue(), c.factor, 1e-5);
        EXPECT_NEAR(cookies.GetTiltValue(), c.factor, 1e-5);
    }
    // Over the whole range: never between 0 and 1, and non-zero only past -0.2.
    for (int milli = -1000; milli <= 1000; ++milli) {
        if (milli == -200) continue;  // the edge itself is a case above
        float f = kitchen::tilt_factor(kLeft(milli / 1000.0f));
        EXPECT_TRUE(f == 0 || f >= 1) << milli;
        EXPECT_EQ(f != 0, milli < -200) << milli;
    }
}

TEST(Tilt, TippedPropTurnsAtLeastTwoDegreesAFrame) {
    struct Case {
        float x;
        float degrees_per_frame;
    };
    // The turn per frame is twice the tilt factor: -0.35 gives factor 2 and so 4 degrees, while
    // -0.1 gives factor 0 and no turn.
    const Case cases[] = {{-0.2f, 2}, {-0.35f, 4}, {-0.5f, 6}, {-0.1f, 0}, {0.6f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        PrepGame pg("tilt_cake");
        gb::GameObject& bowl = pg.obj("bowl");  // not in the pour table: it only turns
        auto& mixer = pg.script<PourRecorder>("controller");
        enable_tilt(bowl);
        // Opens the pour phase by hand; without it the controllers don't turn their props.
        mixer.cheak = true;
        pg.g.tilt(kLeft(c.x));

        pg.g.frames(10);

        EXPECT_NEAR(bowl.rotation(), 10 * c.degrees_per_frame, 1e-3);
        EXPECT_TRUE(mixer.touch_cheak) << "set on every frame of the pour phase, tilted or not";
        EXPECT_TRUE(mixer.cheak);
        EXPECT_TRUE(mixer.pours.empty());
    }
}

TEST(Tilt, NothingTurnsOutsideAPourPhase) {
    PrepGame pg("tilt_cake");
    gb::GameObject& milk = pg.obj("milk_pack");
    auto& mixer = pg.script<PourRecorder>("controller");
    enable_tilt(milk);
    // Fully tipped with the controller on, so the closed phase is the only thing left that can
    // hold the prop still.
    pg.g.tilt(kLeft(-1));

    pg.g.frames(60);

    EXPECT_EQ(milk.rotation(), 0);
    EXPECT_FALSE(mixer.touch_cheak);
    EXPECT_TRUE(mixer.pours.empty());
}

TEST(Tilt, EachPropPoursWhenItReachesItsAngle) {
    struct Case {
        const char* scene;
        const char* prop;
        float angle;
        const char* pour;
    };
    const Case cases[] = {
        {"tilt_cake", "milk_pack", 70, "Adding_item"},
        {"tilt_cake", "jar", 70, "Adding_suger"},
        {"tilt_cupcake", "milk_pack", 70, "Adding_item"},
        {"tilt_cupcake", "jar", 30, "Adding_suger"},
        {"tilt_cupcake", "fruitPlate", 30, "Adding_BakingPowder"},
        {"tilt_cookies", "flour", 26, "Adding_flour"},
        {"tilt_cookies", "milk", 25, "Adding_milk"},
        {"tilt_cookies", "water", 25, "Adding_water"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.prop);
        PrepGame pg(c.scene);
        gb::GameObject& prop = pg.obj(c.prop);
        auto& mixer = pg.script<PourRecorder>("controller");
        enable_tilt(prop);
        mixer.cheak = true;
        // The slowest turn there is, so the prop passes its angle by less than one 2-degree step
        // and the frame count can be worked out exactly.
        pg.g.tilt(kLeft(-0.2f));  // 2 degrees a frame

        int frames = 0;
        // The limit ends the loop if no pour ever starts. A hundred frames are 200 degrees, well
        // past the largest angle in the table.
        while (mixer.pours.empty() && frames < 100) {
            pg.g.frame();
            ++frames;
        }

        ASSERT_EQ(mixer.pours, std::vector<std::string>{c.pour});
        // An angle of 70 takes 35 frames. An odd one is rounded up: 25 needs 13 frames, and the
        // prop then stands at 26 degrees.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.angle / 2)));
        EXPECT_GE(prop.rotation(), c.angle);
        EXPECT_LT(prop.rotation(), c.angle + 2);
        EXPECT_FALSE(mixer.cheak) << "the pour phase is over";
        EXPECT_TRUE(mixer.touch_cheak) << "a tap may still start the pour";

        // The pour starts once; the prop stops turning.
        const float at_pour = prop.rotation();
        pg.g.frames(30);
        EXPECT_EQ(mixer.pours.size(), 1u);
        EXPECT_EQ(prop.rotation(), at_pour);
        EXPECT_EQ(pg.g.world().script_errors(), 0);
    }
}

TEST(Tilt, EveryEnabledControllerTurnsDuringAPhaseButOnlyOnePours) {
    PrepGame pg("tilt_cake");
    gb::GameObject& milk = pg.obj("milk_pack");
    gb::GameObject& jar = pg.obj("jar");
    auto& mixer = pg.script<PourRecorder>("controller");
    enable_tilt(milk);
    enable_tilt(jar);  // an old prop whose controller was not taken away
    mixer.cheak = true;
    pg.g.tilt(kLeft(-0.2f));

    // Sixty frames would be 120 degrees if nothing stopped the props. The milk reaches 70 on frame
    // 35 and clears the phase before the jar turns in that frame, so the jar is left at 68, just
    // short of its own 70.
    pg.g.frames(60);

    EXPECT_EQ(mixer.pours, std::vector<std::string>{"Adding_item"});
    EXPECT_GE(milk.rotation(), 70);
    EXPECT_GT(jar.rotation(), 60) << "it turned along";
    EXPECT_LT(jar.rotation(), 70) << "but stopped when the milk's pour cleared the phase";
}

TEST(Tilt, APropOutsideTheTableTurnsRoundWithoutPouring) {
    PrepGame pg("tilt_cake");
    gb::GameObject& bowl = pg.obj("bowl");
    auto& mixer = pg.script<PourRecorder>("controller");
    enable_tilt(bowl);
    mixer.cheak = true;
    pg.g.tilt(kLeft(-0.5f));

    pg.g.frames(100);  // 600 degrees: past every threshold, round and on

    // The stored rotation isn't folded back into one turn: 600 stays 600, though it points the
    // same way as 240.
    EXPECT_NEAR(bowl.rotation(), 600, 1e-2);
    EXPECT_TRUE(mixer.pours.empty());
    EXPECT_TRUE(mixer.cheak);
}

TEST(Tilt, AngleIsReadWithinOneTurn) {
    // Whole turns are added or taken off until the angle lies from 0 up to but not including 360.
    // So 360 becomes 0, and -370 becomes -370 + 720 = 350.
    const std::pair<float, float> cases[] = {{0, 0}, {70, 70}, {360, 0}, {430, 70}, {-10, 350}, {-370, 350}};
    for (auto [in, out] : cases) EXPECT_NEAR(kitchen::angle_0_360(in), out, 1e-3) << in;
}

TEST(Tilt, WithoutItsMixingControllerAPropStaysPut) {
    PrepGame pg("tilt_orphan");
    pg.g.tilt(kLeft(-1));

    pg.g.frames(60);

    EXPECT_EQ(pg.obj("milk_pack").rotation(), 0);
    EXPECT_EQ(pg.obj("flour").rotation(), 0);
    // A missing controller is an accepted state, unlike one that is there but lacks the flags,
    // which the last test expects to be reported.
    EXPECT_EQ(pg.g.world().script_errors(), 0);
}

// A controller under the cake's name that does not share the pour flags.
class FlaglessController : public gb::Script {
public:
    static void describe(gb::Describe<FlaglessController>&) {}
};

TEST(Tilt, AControllerWithoutPourFlagsIsReportedOnce) {
    // Registered under the cake controller's name, so the tilt script does find a controller and
    // fails only when it asks for the flags.
    PrepGame pg("tilt_cake", [](gb::ScriptRegistry& r) { r.add<FlaglessController>("cake_Controler_MN"); });
    enable_tilt(pg.obj("milk_pack"));
    pg.g.tilt(kLeft(-1));

    // Long enough to show the report isn't repeated: one error per frame would make about 120.
    pg.g.frames(120);

    EXPECT_EQ(pg.g.world().script_errors(), 1);
    // The message has to name the missing type, so whoever wires up a scene can tell what the
    // controller lacks.
    EXPECT_NE(pg.g.world().last_script_error().find("PourFlags"), std::string::npos)
        << pg.g.world().last_script_error();
    EXPECT_EQ(pg.obj("milk_pack").rotation(), 0);
}

}  // namespace
