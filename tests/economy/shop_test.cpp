/*
 * Drives the coin shop popup and the wobbling shop items through headless scenes, moving game time
 * on with frame and run_for and checking what is there at each point. The popup tests share a
 * fixture that clears the statics around each test, loads the wallet scene and hands back the live
 * PopUpHandler. The item tests load a scene of their own and clear the statics themselves. The
 * waits add up within a test, so changing one shifts every later check.
 */
#include <gtest/gtest.h>

#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "economy/ShopItemEffect.h"
#include "platform/engine/animation.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "tests/economy/economy_game.h"

namespace {

using namespace economy_test;

class Shop : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }

    // Loads the scene and runs one frame before reading Instance, which the fixture has cleared
    // beforehand.
    static PopUpHandler& start(gb::Game& g) {
        EXPECT_TRUE(g.load("wallet")) << g.world().scenes().last_error();
        g.frame();
        return *PopUpHandler::Instance;
    }
    // An object counts as shown when find returns something for its path.
    static bool shown(gb::Game& g, const char* path) { return g.find(path) != nullptr; }
    static bool close_ready(gb::Game& g) {
        return g.script<gb::Button>("Canvas/Shop/Close")->interactable;
    }
};

// The checks fall at about 0.55, 0.95, 1.3 and 2.0 seconds after opening: pile 3 has begun, then
// pile 2, then pile 1, and at last pile 1 is full and the close button works.
TEST_F(Shop, OpensToTheMiddleAndRevealsPileThreeFirstThenLetsTheChildClose) {
    gb::Game g(options());
    PopUpHandler& shop = start(g);
    shop.OpenCoinShopPopUp();
    g.frame();
    EXPECT_TRUE(shown(g, "Canvas/Blocker"));
    gb::GameObject* popup = g.find("Canvas/Shop");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->get<gb::Canvas>()->order, 1800);
    EXPECT_FALSE(close_ready(g));
    g.run_for(0.55);
    EXPECT_NEAR(popup->position().x, 0, 0.5f);
    EXPECT_NEAR(popup->rotation(), 0, 0.1f);
    EXPECT_TRUE(shown(g, "Canvas/Shop/Pile3/C0"));
    EXPECT_FALSE(shown(g, "Canvas/Shop/Pile2/C0"));
    g.run_for(0.4);
    EXPECT_TRUE(shown(g, "Canvas/Shop/Pile2/C0"));
    EXPECT_FALSE(shown(g, "Canvas/Shop/Pile1/C0"));
    g.run_for(0.35);
    EXPECT_TRUE(shown(g, "Canvas/Shop/Pile1/C0"));
    EXPECT_FALSE(close_ready(g));
    g.run_for(0.7);
    EXPECT_TRUE(shown(g, "Canvas/Shop/Pile1/C5"));
    EXPECT_TRUE(close_ready(g));
    // The shine of pile 1 sparkles once its third coin is there.
    EXPECT_TRUE(g.find("Canvas/Shop/Pile1/S0")->get<gb::Animation>()->enabled());
    // Each shadow comes to rest at a size of its own, so the three values are not meant to match.
    EXPECT_NEAR(g.find("Canvas/Shop/Pile1/Shadow")->scale().x, 1.0f, 0.01f);
    EXPECT_NEAR(g.find("Canvas/Shop/Pile2/Shadow")->scale().x, 0.743497f, 0.01f);
    EXPECT_NEAR(g.find("Canvas/Shop/Pile3/Shadow")->scale().x, 0.89f, 0.01f);
}

TEST_F(Shop, ClosingHidesItAndOpeningAgainStartsFromEmptyPiles) {
    gb::Game g(options());
    PopUpHandler& shop = start(g);
    shop.OpenCoinShopPopUp();
    // Longer than the 2.0 seconds after which the close button is known to be ready, so the tap
    // can count.
    g.run_for(2.5);
    ASSERT_TRUE(g.tap("Canvas/Shop/Close"));
    g.frame();
    EXPECT_FALSE(shop.shop_open());
    EXPECT_FALSE(shown(g, "Canvas/Blocker"));
    // The blocker goes and the order drops from 1800 to 1700 at once, while the popup itself is
    // still there; it is gone half a second later.
    EXPECT_EQ(g.find("Canvas/Shop")->get<gb::Canvas>()->order, 1700);
    g.run_for(0.1);
    EXPECT_FALSE(shown(g, "Canvas/Shop/Pile1/C0"));
    EXPECT_FALSE(g.find("Canvas/Shop/Pile1/S0")->get<gb::Animation>()->enabled());
    g.run_for(0.4);
    EXPECT_FALSE(shown(g, "Canvas/Shop"));

    shop.OpenCoinShopPopUp();
    g.frame();
    EXPECT_TRUE(shown(g, "Canvas/Shop"));
    EXPECT_FALSE(shown(g, "Canvas/Shop/Pile3/C0"));
    g.run_for(0.55);
    EXPECT_TRUE(shown(g, "Canvas/Shop/Pile3/C0"));
    EXPECT_FALSE(shown(g, "Canvas/Shop/Pile1/C0"));
}

// The second opening comes 0.2 seconds into the closing. A hide still waiting from that close
// would strike within the following second and take the popup away.
TEST_F(Shop, OpeningAgainRightAfterClosingKeepsItOpen) {
    gb::Game g(options());
    PopUpHandler& shop = start(g);
    shop.OpenCoinShopPopUp();
    g.run_for(2.5);
    shop.CloseCoinShopPopUp();
    g.run_for(0.2);
    shop.OpenCoinShopPopUp();
    g.run_for(1.0);
    EXPECT_TRUE(shown(g, "Canvas/Shop"));
    EXPECT_TRUE(shown(g, "Canvas/Blocker"));
}

TEST_F(Shop, ClosingWhileThePilesStillComeLeavesThemEmpty) {
    gb::Game g(options());
    PopUpHandler& shop = start(g);
    shop.OpenCoinShopPopUp();
    g.run_for(0.7);  // pile 3 under way, piles 2 and 1 to come
    shop.CloseCoinShopPopUp();
    // This brings the time since the first opening to 1.0 second. Pile 2 shows its first coin by
    // 0.95, so a reveal that had survived the close would be seen below.
    g.run_for(0.3);
    shop.OpenCoinShopPopUp();
    g.frame();
    for (const char* coin : {"Canvas/Shop/Pile1/C0", "Canvas/Shop/Pile2/C0", "Canvas/Shop/Pile3/C0"})
        EXPECT_FALSE(shown(g, coin)) << coin;
}

TEST(ShopItem, EachItemWobblesOnItsOwnBeatAndTheWobblesNeverPileUp) {
    reset_statics();
    gb::Game g(options());
    ASSERT_TRUE(g.load("shop_items"));
    g.frame();
    auto* a = g.script<ShopItemEffect>("Canvas/PileA");
    auto* b = g.script<ShopItemEffect>("Canvas/PileB");
    ASSERT_TRUE(a && b);
    for (auto* item : {a, b}) {
        EXPECT_GE(item->first_delay(), ShopItemEffect::kMinDelay);
        EXPECT_LE(item->first_delay(), ShopItemEffect::kMaxDelay);
    }
    EXPECT_NE(a->first_delay(), b->first_delay());
    gb::GameObject& pile = a->game_object();
    // Stops 0.06 seconds short of the first wobble; the 0.2 seconds that follow end about 0.14
    // seconds into it.
    g.run_for(a->first_delay() - 0.06);
    EXPECT_EQ(pile.scale().x, 1.0f);  // still before its first wobble
    g.run_for(0.2);
    EXPECT_NE(pile.scale().x, 1.0f);
    gb::TweenSystem& tweens = gb::tween::system_of(pile);
    // Wobbles that started without the earlier ones ending would push the count up over these 30
    // seconds.
    for (int second = 0; second < 30; ++second) {
        g.run_for(1.0);
        EXPECT_LE(tweens.active_count(), 2u) << "after " << second << " s";
    }
}

TEST(ShopItem, ATapJingles) {
    reset_statics();
    gb::Game g(options());
    ASSERT_TRUE(g.load("shop_items"));
    g.frame();
    ASSERT_TRUE(g.tap("Canvas/PileA"));
    g.frame();
    int jingles = 0;
    // The comparison adds 1 for a matching record and 0 for another.
    for (auto& r : g.mixer().records()) jingles += r.source == "COINSOUND";
    EXPECT_EQ(jingles, 1);
}

}  // namespace
