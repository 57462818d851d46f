// The skill bar and the level-complete coin shower on a reward fixture scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/CoinMethod.h"
#include "economy/LevelCompleteManager.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/levels/levels_game.h"

namespace {

using levels_test::LevelsGame;

const std::filesystem::path kFixtures = std::filesystem::path(GB_SOURCE_DIR) / "tests/levels/scenes";

// Wraps one game on the reward scene. Call load before coins, bar or the coin helpers, since they
// reach into objects the scene creates.
struct Reward {
    LevelsGame m{kFixtures};
    gb::Game& g() { return m.g(); }
    bool load() {
        if (!g().load("reward")) return false;
        g().frames(2);
        return true;
    }
    // Instance is empty until the scene is loaded, because building LevelsGame clears it. After a
    // restart the scene must be loaded again before this is used.
    CoinHandler& coins() { return *CoinHandler::Instance; }
    // The fill as drawn. The stored SkillBarValue is checked separately, so a bar that disagrees
    // with the store is noticed.
    float bar() { return g().find("SkillBar")->get<gb::UiImage>()->fill_amount; }
    int stars() { return g().store().get_int("SkillStarCount"); }
    // A tap where `o` is drawn (copies share their names).
    bool tap(gb::GameObject* o) {
        // A null object gives false, so the caller's assert fails instead of crashing. True says
        // that the press was sent, not that the object took it.
        if (!o) return false;
        gb::Vec2 at = g().screen_point(*o);
        g().press_at(at);
        g().release_at(at);
        return true;
    }
    // The big coins on screen, oldest first.
    std::vector<gb::GameObject*> big_coins() {
        std::vector<gb::GameObject*> out;
        // Coins already collected or hidden are left out, so the size is the number still to tap.
        if (gb::GameObject* parent = g().find("CoinParent"))
            for (auto& c : parent->children())
                if (c->name() == "big_coin(Clone)" && c->active() && !c->destroyed()) out.push_back(c.get());
        return out;
    }
};

TEST(SkillBar, FreshInstallShowsNoStarsAndAnEmptyBar) {
    Reward r;
    ASSERT_TRUE(r.load());
    EXPECT_EQ(r.bar(), 0);
    EXPECT_EQ(r.g().find("SkillStarText"), nullptr);
}

TEST(SkillBar, TheTenthStepCompletesTheBarOnce) {
    Reward r;
    r.g().store().set_int("SkillStarCount", 0);
    ASSERT_TRUE(r.load());
    // Each step adds 0.1, so nine give 0.9 and no star. The sum is a float, hence the tolerance
    // below.
    for (int i = 0; i < 9; ++i) r.coins().FillSkillBar(1);
    r.g().run_for(2.0);
    EXPECT_NEAR(r.g().store().get_float("SkillBarValue"), 0.9f, 1e-4);
    EXPECT_NEAR(r.bar(), 0.9f, 1e-4);
    EXPECT_EQ(r.stars(), 0);
    // The tenth step reaches 1.0, which turns into one star and puts both the stored value and the
    // drawn bar back to 0.
    r.coins().FillSkillBar(1);
    r.g().run_for(1.5);
    EXPECT_EQ(r.stars(), 1);
    EXPECT_EQ(r.g().store().get_float("SkillBarValue"), 0);
    EXPECT_EQ(r.bar(), 0);
    ASSERT_NE(r.g().find("SkillStarText"), nullptr) << "the count shows once there is a star";
    EXPECT_EQ(r.g().find("SkillStarText")->get<gb::Text>()->text, "1");
}

TEST(SkillBar, StarsArrivingTogetherAreEachCountedOnce) {
    Reward r;
    ASSERT_TRUE(r.load());
    // Twelve stars at the same moment: one completion and two steps more.
    for (int i = 0; i < 12; ++i) r.coins().FillSkillBar(1);
    // Ten of the twelve steps fill the bar and become one star, the other two leave 0.2. Losing a
    // step at the changeover would show as 0.1, counting the completion twice as 2 stars.
    r.g().run_for(4.0);
    EXPECT_EQ(r.stars(), 1);
    EXPECT_NEAR(r.g().store().get_float("SkillBarValue"), 0.2f, 1e-4);
    // A restart shows what was stored.
    r.m.restart();
    ASSERT_TRUE(r.load());
    EXPECT_NEAR(r.bar(), 0.2f, 1e-4);
    EXPECT_EQ(r.g().find("SkillStarText")->get<gb::Text>()->text, "1");
}

TEST(CoinShower, KCoinsInDistinctSlotsPayKAndTheCounterShowsK) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Reward r;
        // Seeded before the load, so that whatever the scene draws at random repeats from run to
        // run.
        r.g().world().random() = gb::Random(seed);
        ASSERT_TRUE(r.load());
        ASSERT_TRUE(r.g().tap("Finish"));
        EXPECT_NE(r.g().find("CoinPopUp"), nullptr);
        r.g().run_for(1.5);
        // The number of coins is drawn at random, so later checks are written in terms of k, here
        // 5 to 7.
        const int k = r.coins()._CoinRange;
        ASSERT_GE(k, 5);
        ASSERT_LE(k, 7);
        std::vector<gb::GameObject*> coins = r.big_coins();
        ASSERT_EQ(coins.size(), static_cast<size_t>(k));
        std::set<std::pair<int, int>> places;
        for (gb::GameObject* c : coins) {
            gb::Vec3 p = c->world_position();
            // Two coins in the same place would fall together in the set, leaving fewer than k
            // entries.
            places.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(k)) << "each coin in a slot of its own";
        for (gb::GameObject* c : coins) {
            // The first child carries CoinMethod and takes the tap, not the clone itself.
            ASSERT_TRUE(r.tap(c->child(0)));
            ASSERT_TRUE(r.tap(c->child(0))) << "a second tap counts nothing";
        }
        r.g().run_for(0.15);
        EXPECT_NE(r.g().find("CounterPopUp"), nullptr);
        EXPECT_EQ(r.g().find("TapHint"), nullptr);
        EXPECT_EQ(r.g().find("RewardNext"), nullptr);
        // Time since the taps is now 0.15 + 1.9 = 2.05 s with no next button yet. The 0.6 s below
        // bring it to 2.65 s, by when the button must be there.
        r.g().run_for(1.9);
        EXPECT_EQ(r.g().find("RewardNext"), nullptr) << "next comes after the count, not before 2 s";
        r.g().run_for(0.6);
        EXPECT_EQ(r.g().store().get_int("TotalCoin"), k);
        EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, k);
        EXPECT_EQ(r.g().find("EarnText")->get<gb::Text>()->text, std::to_string(k));
        ASSERT_NE(r.g().find("RewardNext"), nullptr);
        // Doubling pays the earned coins once more, once.
        ASSERT_TRUE(r.g().tap("Double"));
        // The tap lands but must not pay again: with k = 6 the total is 12, not 18.
        ASSERT_TRUE(r.g().tap("Double"));
        EXPECT_EQ(r.g().store().get_int("TotalCoin"), 2 * k);
        // This next goes on to the level list (there is no "SelectionScene"),
        // where the level banner shows again.
        r.g().store().set_int("showlevel", 1);
        ASSERT_TRUE(r.g().tap("RewardNext"));
        EXPECT_EQ(r.g().world().scenes().last_requested(), "levelSelecion");
        // Stored as 1 just before the tap, so a 0 here was written by the button and is not the
        // default for a missing key.
        EXPECT_EQ(r.g().store().get_int("showlevel"), 0);
    }
}

TEST(CoinShower, ASecondShowerOpensItsOwnCounter) {
    Reward r;
    ASSERT_TRUE(r.load());
    for (int shower = 0; shower < 2; ++shower) {
        SCOPED_TRACE(shower);
        r.coins().StartLevelCompleteCoin();
        r.g().run_for(1.5);
        // Hides the counter left by the first shower, so the one found after the taps was opened
        // by the second.
        if (gb::GameObject* counter = r.g().find("CounterPopUp")) counter->set_active(false);
        for (gb::GameObject* c : r.big_coins()) ASSERT_TRUE(r.tap(c->child(0)));
        r.g().run_for(0.15);
        EXPECT_NE(r.g().find("CounterPopUp"), nullptr);
        r.g().run_for(1.2);
    }
}

TEST(CoinShower, EveryIdleMotionKeepsTheCoinTappable) {
    Reward r;
    ASSERT_TRUE(r.load());
    r.coins().StartLevelCompleteCoin();
    r.g().run_for(1.0);
    std::vector<gb::GameObject*> coins = r.big_coins();
    ASSERT_GE(coins.size(), 5u);
    // Motions are numbered from 1 and the list from 0. Five coins, the fewest a shower gives, are
    // enough for one coin per motion.
    for (int pick = 1; pick <= 5; ++pick) coins[static_cast<size_t>(pick - 1)]->child(0)->get<CoinMethod>()->apply_motion(pick);
    r.g().run_for(2.0);
    const int before = GameManager::Instance()._TotalEarnCoin;
    // The point is worked out at the moment of the tap, so a coin that has moved is pressed where
    // it is now. A sixth or seventh coin stays untouched, hence before + 5.
    for (int pick = 1; pick <= 5; ++pick) ASSERT_TRUE(r.tap(coins[static_cast<size_t>(pick - 1)]->child(0)));
    r.g().run_for(0.3);
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, before + 5);
}

}  // namespace

namespace {

TEST(LevelCompletePanel, BouncesInWithAPuppyAndNextClosesIt) {
    Reward r;
    ASSERT_TRUE(r.load());
    // Panels starts hidden and find would pass over it, so the roots are walked by name to switch
    // it on.
    for (auto& root : r.g().world().roots())
        if (root->name() == "Panels") root->set_active(true);
    r.g().frame();
    gb::GameObject* panel = r.g().find("LevelCompletePanel");
    auto* manager = panel->get<LevelCompleteManager>();
    ASSERT_EQ(LevelCompleteManager::Instance.get(), manager);
    EXPECT_GE(manager->_ActivePuppy, 1);
    EXPECT_LE(manager->_ActivePuppy, 4);
    // _ActivePuppy counts from 1, so puppy 3 uses entry 2 of the list.
    const std::string first = manager->_PuppySprt1[static_cast<size_t>(manager->_ActivePuppy - 1)].name;
    EXPECT_EQ(r.g().find("Puppy")->get<gb::UiImage>()->picture, first);
    EXPECT_FALSE(r.g().find("Finish")->get<gb::Button>()->interactable);
    EXPECT_EQ(r.g().mixer().count(gb::RecordingMixer::Kind::Start, "sparkle"), 1u) << "one cheer";
    r.g().run_for(1.5);
    EXPECT_FLOAT_EQ(panel->scale().x, LevelCompleteManager::kOpenScale);
    // By now the first picture has given way to one of three moods. Which one is not fixed, so any
    // of them passes.
    const std::string later = r.g().find("Puppy")->get<gb::UiImage>()->picture;
    EXPECT_TRUE(later == "puppy_wink" || later == "puppy_cheer" || later == "puppy_happy") << later;

    manager->ActiveNextBtn();
    gb::GameObject* next = r.g().find("PanelNext");
    EXPECT_TRUE(next->get<gb::UiImage>()->enabled());
    ASSERT_TRUE(r.g().tap("PanelNext"));
    // The button goes dead at the tap, before the panel has finished shrinking, so a second tap
    // cannot close it twice.
    EXPECT_FALSE(next->get<gb::Button>()->interactable);
    r.g().run_for(0.6);
    EXPECT_FLOAT_EQ(r.g().find("PanelBody")->scale().x, 0);
}

}  // namespace
