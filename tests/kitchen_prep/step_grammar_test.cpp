// The pulsing highlight and the small moves of a kitchen step: available and
// unavailable, the identity check, pictures and hints.
#include "kitchen/prep/step_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kitchen/prep/ScaleBtnEffect.h"
#include "platform/engine/tween.h"
#include "tests/kitchen_prep/prep_game.h"

namespace {

using prep_test::PrepGame;

// Assumes the world has a tween system; there is no check, so use it only on a loaded game.
gb::TweenSystem& tweens(PrepGame& pg) {
    return *pg.g.world().system<gb::TweenSystem>();
}

TEST(Pulse, FirstActivationStartsAnElasticPulseToOnePointOneAndBack) {
    PrepGame pg("pulse");
    gb::GameObject& egg = pg.obj("egg");
    pg.g.frames(10);
    EXPECT_FALSE(gb::tween::is_tweening(egg)) << "waits for its activation";
    EXPECT_FALSE(kitchen::touchable(egg));

    kitchen::make_available(egg);
    EXPECT_TRUE(kitchen::touchable(egg));
    float highest = 0;
    // Thirty frames make 0.5 s at 60 frames a second. The peak is recorded on the way, because by
    // the end of the leg the scale has settled and the overshoot can no longer be seen.
    for (int i = 0; i < 30; ++i) {  // the first leg, 0.5 s
        pg.g.frame();
        highest = std::max(highest, egg.scale().x);
    }
    EXPECT_NEAR(egg.scale().x, ScaleBtnEffect::kPulseScale, 1e-4);
    EXPECT_NEAR(egg.scale().y, ScaleBtnEffect::kPulseScale, 1e-4);
    EXPECT_EQ(egg.scale().z, 1) << "x and y only";
    EXPECT_GT(highest, ScaleBtnEffect::kPulseScale + 0.01f) << "an elastic ease overshoots";

    pg.g.frames(30);  // and back
    EXPECT_NEAR(egg.scale().x, 1, 1e-4);
    // Half way into a third leg: a pulse that ran only once up and back would be finished by now,
    // with the scale resting at 1.
    pg.g.frames(15);
    EXPECT_TRUE(gb::tween::is_tweening(egg)) << "without end";
    EXPECT_GT(egg.scale().x, 1.01f);
}

TEST(Pulse, LaterActivationsLeaveTheRunningPulseAlone) {
    PrepGame pg("pulse");
    gb::GameObject& egg = pg.obj("egg");
    kitchen::make_available(egg);
    pg.g.frames(10);
    // The starting count, so that the same check at the end can show a second tween being added.
    ASSERT_EQ(tweens(pg).active_count(), 1u);

    kitchen::make_unavailable(egg);
    EXPECT_FALSE(kitchen::touchable(egg));
    const gb::Vec3 before = egg.scale();
    pg.g.frames(5);
    // Only the touch area and the highlight follow the step; the tween runs on underneath, which
    // is why the next activation must not start another.
    EXPECT_NE(egg.scale(), before) << "switching the highlight off does not stop the pulse";

    kitchen::make_available(egg);
    pg.g.frames(5);
    EXPECT_EQ(tweens(pg).active_count(), 1u) << "no second pulse";
}

TEST(Pulse, OnlyStoppingThePropsTweensEndsIt) {
    PrepGame pg("pulse");
    gb::GameObject& egg = pg.obj("egg");
    kitchen::make_available(egg);
    pg.g.frames(10);

    gb::tween::stop(egg);  // as an egg does when it lands
    kitchen::make_unavailable(egg);
    // Switching off and on again would restart the pulse if it hung on every activation instead of
    // the first.
    kitchen::make_available(egg);
    pg.g.frames(10);

    EXPECT_FALSE(gb::tween::is_tweening(egg)) << "the first activation is long past";
}

TEST(Pulse, AHiddenPropPulsesFromItsFirstShow) {
    PrepGame pg("pulse");
    gb::GameObject* sleeper = nullptr;
    // Walks all objects, hidden ones included, because the sleeper is inactive until the test
    // shows it.
    pg.g.world().visit_all([&](gb::GameObject& o) {
        if (o.name() == "sleeper") sleeper = &o;
    });
    ASSERT_NE(sleeper, nullptr);
    pg.g.frames(5);
    EXPECT_FALSE(gb::tween::is_tweening(*sleeper));

    sleeper->set_active(true);
    pg.g.frame();

    EXPECT_TRUE(gb::tween::is_tweening(*sleeper));
}

TEST(StepGrammar, IdentityCheckComparesTheWiredPropsName) {
    PrepGame pg("pulse");
    auto& w = pg.g.world();
    gb::GameObject& egg = pg.obj("egg");
    const gb::Script& script = *egg.get<ScaleBtnEffect>();
    gb::GameObject& namesake = w.create("egg");
    gb::GameObject& gone = w.create("egg");
    // The reference is taken before the destroy, since the object itself must not be used
    // afterwards. It stands for a wired prop that has since disappeared.
    gb::Ref<gb::GameObject> gone_ref = gone.ref();
    w.destroy(gone);
    pg.g.frame();

    struct Case {
        const char* what;
        gb::Ref<gb::GameObject> wired;
        bool passes;
    };
    const Case cases[] = {
        {"itself", egg.ref(), true},
        {"another object of the same name", namesake.ref(), true},
        {"another prop", pg.obj("hand").ref(), false},
        {"not wired", {}, false},
        {"destroyed", gone_ref, false},
    };
    // The check goes by name and not by identity, so a different object called "egg" passes, while
    // an empty or dead reference is refused without an error.
    for (const auto& c : cases) EXPECT_EQ(kitchen::is_own_prop(script, c.wired), c.passes) << c.what;
}

TEST(StepGrammar, HintsShowAndHideOnlyThePicture) {
    PrepGame pg("pulse");
    for (const char* name : {"hand", "ui_hand"}) {  // a world picture and a UI image
        SCOPED_TRACE(name);
        gb::GameObject& hand = pg.obj(name);
        ASSERT_TRUE(kitchen::picture_shown(hand));

        kitchen::hide_hint(hand);
        EXPECT_FALSE(kitchen::picture_shown(hand));
        // The object has to stay active: hiding a hint by deactivating it would also stop whatever
        // else it carries.
        EXPECT_TRUE(hand.active_self());

        kitchen::show_hint(hand);
        EXPECT_TRUE(kitchen::picture_shown(hand));
    }
}

}  // namespace
