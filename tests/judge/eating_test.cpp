/*
 * Plays the cake-eating scene through taps: pressing TapToEat starts a ten second countdown, taps
 * on the cake count as bites until it ends, and the number of bites then picks the mood. The
 * fixture loads the scene, hands the placer a list of finish pieces and resets the shared static
 * values around each test. Tests read the result from several sides: the bite counter, tagged bite
 * marks, sprite visibility, physics bodies, sounds and which canvas objects are showing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "menus/mainMenuScript.h"
#include "orders/Eating_Scripts.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/mask.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "tests/judge/judge_game.h"

namespace {

using namespace judge_test;
using Kind = gb::RecordingMixer::Kind;

class Eating : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics outlive a game object, so they are reset, and the mode chosen, before the scene
        // loads and its scripts can read them.
        reset_statics();
        mainMenuScript::Mode = mainMenuScript::kFreeMode;
        ASSERT_TRUE(g.load("eating")) << g.world().scenes().last_error();
        g.frame();
        eat = g.script<Eating_Scripts>("Cake");
        ASSERT_NE(eat, nullptr);
        toping_placing_MN* placer = g.script<toping_placing_MN>("Placer");
        ASSERT_NE(placer, nullptr);
        // The list holds one piece tagged to fall, one that must stay, and below them a reference
        // whose object is gone.
        placer->prefab_list = {g.find("Cherry")->ref(), g.find("Candle")->ref()};
        // A burst the cap removed stays behind as an empty entry.
        gb::GameObject& gone = g.world().create("sprinkle_1(Clone)");
        gone.set_tag("Finish");
        // The reference is stored while the object is still alive and goes stale with destroy_now,
        // so biting has to get past a dead entry without a script error.
        placer->prefab_list.push_back(gone.ref());
        g.world().destroy_now(gone);
    }
    void TearDown() override { reset_statics(); }

    // `n` taps on the cake, each its own press.
    void bites(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(g.tap("Cake"));
        }
    }
    // Counts the mark objects in the world, separately from eat->count. The two differ once time
    // is up, when the counter returns to zero but the marks stay.
    size_t bite_marks() { return g.world().find_all_with_tag("eat1").size(); }

    // Built with the fixture, before SetUp runs, so SetUp must do its resets before loading the
    // scene. The fixed seed keeps random choices the same on each run.
    gb::Game g{options(kFixtures, 2)};
    Eating_Scripts* eat = nullptr;
};

TEST_F(Eating, TapsDoNothingUntilTapToEat) {
    EXPECT_FALSE(GameManager::Instance().is_active);
    EXPECT_FALSE(g.find("Canvas/Timer"));
    g.tap("Cake");
    EXPECT_EQ(eat->count, 0);
    EXPECT_EQ(bite_marks(), 0u);
}

TEST_F(Eating, BitesMaskTheCakeCrunchAndKnockTheFinishPiecesOff) {
    ASSERT_TRUE(g.tap("Canvas/TapToEat"));
    EXPECT_TRUE(GameManager::Instance().is_active);
    EXPECT_FALSE(g.find("Canvas/TapToEat"));
    EXPECT_TRUE(g.find("Canvas/Timer"));
    EXPECT_EQ(g.find("Canvas/Timer/Seconds")->get<gb::Text>()->text, "10");

    const gb::Vec3 centre = g.find("Cake")->world_position();
    bites(3);
    g.frame();
    EXPECT_EQ(eat->count, 3);
    EXPECT_EQ(bite_marks(), 3u);
    EXPECT_FALSE(g.find("Canvas/TapHint"));
    EXPECT_GE(g.mixer().count(Kind::Start, "bite1"), 1u);
    // The bite hides the cake's picture under it.
    const gb::Sprite* cake = g.find("Cake")->get<gb::Sprite>();
    EXPECT_FALSE(gb::visible_at(*cake, centre));
    // A point 1.6 units to the side is still visible, so a bite cuts a local hole and does not
    // hide the whole sprite.
    EXPECT_TRUE(gb::visible_at(*cake, centre + gb::Vec3{1.6f, 0, 0}));

    // The cherry (tagged "Finish") falls and lands on the plate; the candle stays.
    gb::GameObject* cherry = g.find("Cherry");
    ASSERT_NE(cherry->get<gb::Body>(), nullptr);
    EXPECT_EQ(cherry->get<gb::Body>()->type, gb::BodyType::Dynamic);
    // The candle is in the same list as the cherry yet gets no body, so being listed is not enough
    // to be knocked off.
    EXPECT_EQ(g.find("Candle")->get<gb::Body>(), nullptr);
    g.run_for(3);
    // The top of the plate is at -1.9, and the cherry comes to rest 0.3 above it, near -1.6; the
    // tolerance of 0.1 allows for the physics settling.
    const float plate_top = -2.2f + 0.3f;
    EXPECT_NEAR(cherry->world_position().y, plate_top + 0.3f, 0.1f);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// A piece knocked off by the first bite falls in front of the cake: a press on
// it is a bite where it is over the cake, and nothing where it is not.
TEST_F(Eating, AFallingPieceTakesNoPressItIsABiteOfTheCakeBehind) {
    ASSERT_TRUE(g.tap("Canvas/TapToEat"));
    bites(1);
    gb::GameObject* cherry = g.find("Cherry");
    ASSERT_EQ(cherry->get<gb::Body>()->type, gb::BodyType::Dynamic);
    g.frames(3);  // on its way down, still over the cake
    // Guards the test's own setup: had the cherry already drifted off the cake, the tap below
    // would not be testing a press over it.
    ASSERT_LT(std::abs(cherry->world_position().x), 1.5f);
    ASSERT_TRUE(g.tap("Cherry"));
    EXPECT_EQ(eat->count, 2);
    EXPECT_EQ(bite_marks(), 2u);

    cherry->set_world_position({5, 0, 0});  // fallen beside the cake
    // The tap reports success because the press was made, so the unchanged counter and marks are
    // what show that no bite came of it.
    ASSERT_TRUE(g.tap("Cherry"));
    EXPECT_EQ(eat->count, 2);
    EXPECT_EQ(bite_marks(), 2u);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST(EatingMoods, TheCountdownShowsEachSecondThenTheMoodByBites) {
    reset_statics();
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    struct Case {
        int bites;
        const char* figure;
        const char* voice;
    } cases[] = {{15, "Sad", "eat_sad"}, {16, "Happy", "eat_happy"}, {30, "Happy", "eat_happy"},
                 {31, "Excited", "eat_excited"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bites);
        // A new game for each row gives a fresh mixer, which is why the voice count below can be
        // expected to be exactly one.
        gb::Game h(options(kFixtures, 2));
        ASSERT_TRUE(h.load("eating"));
        h.frame();
        auto* e = h.script<Eating_Scripts>("Cake");
        ASSERT_TRUE(h.tap("Canvas/TapToEat"));
        for (int i = 0; i < c.bites; ++i) ASSERT_TRUE(h.tap("Cake"));
        EXPECT_EQ(e->count, c.bites);
        const gb::Text* seconds = h.find("Canvas/Timer/Seconds")->get<gb::Text>();
        // Stopping at "5" proves that the display passes through the seconds while counting, and
        // does not jump from "10" to "0".
        EXPECT_TRUE(h.run_until([&] { return seconds->text == "5"; }, 10));
        EXPECT_TRUE(e->counting());
        ASSERT_TRUE(h.run_until([&] { return !e->counting(); }, 10));
        EXPECT_EQ(seconds->text, "0");
        EXPECT_FALSE(GameManager::Instance().is_active);
        EXPECT_FALSE(h.find("Canvas/Timer"));
        EXPECT_TRUE(h.find(c.figure));
        EXPECT_EQ(h.mixer().count(Kind::Start, c.voice), 1u);
        EXPECT_TRUE(h.find("Canvas/EatAgain"));
        gb::GameObject* done = h.find("Canvas/Next_next_for_home");
        EXPECT_TRUE(done->get<gb::UiImage>()->enabled());
        EXPECT_TRUE(done->get<gb::Button>()->interactable);
        // The counter is cleared once the mood has been chosen, so the figure on screen, not the
        // count, tells how the round went.
        EXPECT_EQ(e->count, 0);
        // Taps after the time is up are not bites.
        h.tap("Cake");
        EXPECT_EQ(e->count, 0);
    }
    reset_statics();
}

TEST_F(Eating, EatAgainMakesTheCakeWholeAndStartsAFreshCountdown) {
    ASSERT_TRUE(g.tap("Canvas/TapToEat"));
    bites(4);
    // Eleven seconds leaves a margin over the ten second countdown.
    ASSERT_TRUE(g.run_until([&] { return !eat->counting(); }, 11));
    EXPECT_EQ(bite_marks(), 4u);
    ASSERT_TRUE(g.tap("Canvas/EatAgain"));
    EXPECT_TRUE(GameManager::Instance().is_active);
    EXPECT_FALSE(g.find("Canvas/EatAgain"));
    EXPECT_EQ(g.find("Canvas/Timer/Seconds")->get<gb::Text>()->text, "10");
    gb::GameObject* done = g.find("Canvas/Next_next_for_home");
    EXPECT_FALSE(done->get<gb::Button>()->interactable);
    // The marks are checked only after a short run, since they need not be gone at the moment of
    // the tap.
    g.run_for(0.2);
    EXPECT_EQ(bite_marks(), 0u);
    EXPECT_EQ(eat->count, 0);
    bites(2);
    EXPECT_EQ(eat->count, 2);
    EXPECT_TRUE(g.run_until([&] { return !eat->counting(); }, 11));
    // Only the two new bites may count. Two is within the limit of 15 for Sad, so the mood comes
    // from the fresh round.
    EXPECT_TRUE(g.find("Sad"));
}

}  // namespace
