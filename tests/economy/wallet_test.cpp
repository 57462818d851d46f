/*
 * Checks the wallet from its start through paying, spending, coin flights and recovery, comparing
 * the stored TotalCoin with the counter on screen and the tally in GameManager. Each test builds a
 * headless game, puts any earlier balance or note into its store and only then loads the scene,
 * because the wallet reads them as it starts. Immediate changes are checked straight after the
 * call, while counts and flights need game time to pass. Instance and the tally are statics, so
 * they are cleared around each test and wherever a test builds a second game.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/economy/economy_game.h"

namespace {

using namespace economy_test;

class Wallet : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }

    // Anything the wallet should find at launch has to be in the store before this call.
    CoinHandler& start(gb::Game& g) {
        EXPECT_TRUE(g.load("wallet")) << g.world().scenes().last_error();
        g.frame();
        CoinHandler* c = CoinHandler::Instance.get();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    static std::string counter(gb::Game& g) { return g.script<gb::Text>("Canvas/CoinBar/CoinText")->text; }
    // Counts only Start records, so other kinds of record for the same clip do not raise the
    // number.
    static int clip_plays(gb::Game& g, const std::string& source) {
        int n = 0;
        for (auto& r : g.mixer().records()) n += r.kind == gb::RecordingMixer::Kind::Start && r.source == source;
        return n;
    }
};

TEST_F(Wallet, FirstLaunchStoresAndShowsZero) {
    gb::Game g(options());
    ASSERT_FALSE(g.store().has_key("TotalCoin"));
    start(g);
    // The key itself is checked as well as its value, which tells a stored zero from a balance
    // never written.
    EXPECT_TRUE(g.store().has_key("TotalCoin"));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 0);
    EXPECT_EQ(counter(g), "0");
}

TEST_F(Wallet, ShowsTheStoredBalanceAndClearsTheScenesTally) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 120);
    GameManager::Instance()._TotalEarnCoin = 9;
    start(g);
    EXPECT_EQ(counter(g), "120");
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 0);
}

// The balance goes 10 + 20 = 30, then 30 - 25 = 5, with one count sound for each change. The pulse
// is near its 1.2 peak half a second later and back to 1.0 by 1.05 seconds.
TEST_F(Wallet, PaysAndSpendsAtOnceWithTheCountSoundAndAPulse) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 10);
    CoinHandler& c = start(g);
    c.AddSimpleCoin(20);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 30);
    EXPECT_EQ(counter(g), "30");
    c.DetectCoin(25);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 5);
    EXPECT_EQ(counter(g), "5");
    EXPECT_EQ(clip_plays(g, "CountCoinSnd1"), 2);

    gb::GameObject* text = g.find("Canvas/CoinBar/CoinText");
    g.run_for(0.5);
    EXPECT_NEAR(text->scale().x, 1.2f, 0.02f);
    g.run_for(0.55);
    EXPECT_NEAR(text->scale().x, 1.0f, 0.02f);
}

// Both ways stop at 999999: 999990 + 50 gains only 9. The sum 5 + 2147483647 does not fit an int,
// so it must not be formed as one before the cap is applied.
TEST_F(Wallet, OneCapForBothWaysOfPaying) {
    struct Case {
        int balance;
        int add;
        bool counted;  // through a coin flight's count-up, else paid at once
        int expected;
    };
    const Case cases[] = {
        {999998, 1, true, 999999}, {999999, 1, true, 999999}, {999990, 50, true, 999999},
        {999998, 1, false, 999999}, {999999, 1, false, 999999}, {5, 2147483647, false, 999999},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.balance) + " + " + std::to_string(k.add) + (k.counted ? " counted" : " at once"));
        // SetUp runs once for the whole test, so each further game in this loop needs the statics
        // cleared here.
        reset_statics();
        gb::Game g(options());
        g.store().set_int("TotalCoin", k.balance);
        CoinHandler& c = start(g);
        if (k.counted)
            c.start_sequence(c.AddCoinEffect(k.add));
        else
            c.AddSimpleCoin(k.add);
        g.run_for(2.0);
        EXPECT_EQ(g.store().get_int("TotalCoin"), k.expected);
        EXPECT_EQ(counter(g), std::to_string(k.expected));
    }
}

// Below the cap a counted coin plays COINSOUND and starts the particles. Here there is no room for
// it, so even those signs of a payment must stay away.
TEST_F(Wallet, AtTheCapACountedCoinDoesNothingAtAll) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 999999);
    CoinHandler& c = start(g);
    c.start_sequence(c.AddCoinEffect(1));
    g.run_for(1.5);
    EXPECT_EQ(clip_plays(g, "COINSOUND"), 0);
    EXPECT_FALSE(g.script<gb::ParticleEmitter>("CoinBarParticle")->is_playing());
    EXPECT_FLOAT_EQ(g.find("Canvas/CoinBar/CoinText")->scale().x, 1.0f);
}

// From 40, the store holds 43 at once while the counter walks through 41, 42 and 43. A stop in the
// middle of the count therefore costs the player nothing, since only the display is behind.
TEST_F(Wallet, CountingUpStoresTheWholeAmountFirstThenCountsCoinByCoin) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 40);
    CoinHandler& c = start(g);
    c.start_sequence(c.AddCoinEffect(3));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 43);
    EXPECT_EQ(counter(g), "41");
    g.run_for(0.06);
    EXPECT_EQ(counter(g), "42");
    g.run_for(0.2);
    EXPECT_EQ(counter(g), "43");
    EXPECT_EQ(clip_plays(g, "COINSOUND"), 3);
    EXPECT_TRUE(g.script<gb::ParticleEmitter>("CoinBarParticle")->is_playing());
}

// A balance of 49 is one short of 50. Spend reports the refusal by returning false and opens the
// shop itself, so its caller need not.
TEST_F(Wallet, ASpendTheBalanceCannotCoverChangesNothingAndOpensTheShop) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 49);
    CoinHandler& c = start(g);
    EXPECT_FALSE(c.Spend(50));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 49);
    EXPECT_EQ(counter(g), "49");
    EXPECT_TRUE(PopUpHandler::Instance->shop_open());
    EXPECT_TRUE(g.find("Canvas/Shop"));
    // DetectCoin alone, past a caller that forgot to compare, refuses too.
    c.DetectCoin(50);
    // A negative spend is refused too; subtracting -5 would otherwise pay out 5 coins.
    c.DetectCoin(-5);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 49);
}

// The edge of the comparison: a price equal to the balance is covered, and the shop stays shut.
TEST_F(Wallet, ASpendOfTheWholeBalanceLeavesZero) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 100);
    CoinHandler& c = start(g);
    EXPECT_TRUE(c.Spend(100));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 0);
    EXPECT_FALSE(PopUpHandler::Instance->shop_open());
}

// The tally rises when a coin sets off and the balance when it arrives. So the tally reads 1 and
// then 2 while the store still says 7, and the store reaches 9 only after the flights are over.
TEST_F(Wallet, TwoFlightsThreeTenthsApartAddTwoToBalanceAndTally) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 7);
    start(g);
    ASSERT_TRUE(g.tap("Canvas/Bubble"));  // TestCoinsSet
    g.frame();
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 1);
    EXPECT_EQ(clip_plays(g, "DropCoinSnd"), 1);
    g.run_for(0.35);
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 2);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 7);  // nothing counts before it arrives
    g.run_for(3.5);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 9);
    EXPECT_EQ(counter(g), "9");
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 2);
    EXPECT_EQ(clip_plays(g, "flying_coin(Clone)"), 2);  // each coin's own sound
    EXPECT_EQ(g.find("Canvas/Flights/flying_coin(Clone)"), nullptr);  // faded and removed
    // The coins are removed while scripts are running, so this also checks that none of them
    // failed along the way.
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST_F(Wallet, AFlyingCoinLandsOnTheBarAndStaysTheRightWayRound) {
    gb::Game g(options());
    CoinHandler& c = start(g);
    // The bar stands left of the middle: a size taken from its x would be negative.
    c.GenerateCoin(*g.find("Canvas/Bubble"));
    g.frame();
    gb::GameObject* coin = g.find("Canvas/Flights/flying_coin(Clone)");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->sibling_index(), 0);  // the parent has no other children
    // After one second the coin sits on the bar's icon. The scale is read 0.75 seconds later,
    // while the coin still exists; once it has been removed this pointer may no longer be used.
    g.run_for(1.0);
    gb::Vec3 at = coin->world_position();
    gb::Vec3 bar = g.find("Canvas/CoinBar/CoinIcon")->world_position();
    EXPECT_NEAR(at.x, bar.x, 1.0f);
    EXPECT_NEAR(at.y, bar.y, 1.0f);
    g.run_for(0.75);
    EXPECT_GT(coin->scale().x, 0.0f);
    EXPECT_GT(coin->scale().y, 0.0f);
}

// Four seconds covers a whole flight with its count. The star sent afterwards must leave both the
// balance and the tally at 1.
TEST_F(Wallet, CoinAndStarFlightPaysOneCoinAndTheStarNone) {
    gb::Game g(options());
    CoinHandler& c = start(g);
    c.GenerateCoin_Star(*g.find("Canvas/Bubble"));
    g.run_for(4.0);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 1);
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 1);
    c.GenerateStar(*g.find("Canvas/Bubble"));
    g.frame();
    EXPECT_NE(g.find("Canvas/Flights/flying_star(Clone)"), nullptr);
    g.run_for(4.0);
    EXPECT_EQ(g.store().get_int("TotalCoin"), 1);
    EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 1);
    EXPECT_EQ(g.find("Canvas/Flights/flying_star(Clone)"), nullptr);
}

TEST_F(Wallet, TheBalanceSurvivesARestart) {
    TempDir dir;
    {
        // Both games are given the same folder, and this one ends with its block before the second
        // opens it. 75 - 5 leaves the 70 expected below.
        gb::Game g(options(kFixtures, dir.path()));
        CoinHandler& c = start(g);
        c.AddSimpleCoin(75);
        c.DetectCoin(5);
    }
    // A real restart would begin with empty statics, so they are cleared between the two games.
    reset_statics();
    gb::Game g(options(kFixtures, dir.path()));
    start(g);
    EXPECT_EQ(counter(g), "70");
}

// From 30, +50 gives 80 and sets the mark. Then -81 would end at -1, so it is refused and its mark
// is not set either, while -80 ends at exactly 0 and passes.
TEST_F(Wallet, AChangeWithAMarkDoesBothOrNeither) {
    gb::Game g(options());
    g.store().set_int("TotalCoin", 30);
    CoinHandler& c = start(g);
    EXPECT_TRUE(c.ChangeAndMark(50, "isLittle Baker"));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 80);
    EXPECT_EQ(g.store().get_int("isLittle Baker"), 1);
    EXPECT_EQ(counter(g), "80");
    // The note exists only while a change is under way; one left behind would be applied again at
    // the next start.
    EXPECT_FALSE(g.store().has_key("coinJournal"));
    EXPECT_FALSE(c.ChangeAndMark(-81, "Lock7"));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 80);
    EXPECT_FALSE(g.store().has_key("Lock7"));
    EXPECT_TRUE(c.ChangeAndMark(-80, "Lock7"));
    EXPECT_EQ(g.store().get_int("TotalCoin"), 0);
    EXPECT_EQ(g.store().get_int("Lock7"), 1);
}

// A note is the mark's key, a line break and the new balance. The balance is the final figure and
// not a difference: 30 becomes 80, not 110, so finishing a change whose coins were already stored
// does no harm.
TEST_F(Wallet, AStartingWalletFinishesAChangeAStopCutShort) {
    struct Case {
        const char* note;
        int balance_after;  // -1: the note is unreadable and changes nothing
    };
    // The three bad notes lack the number, lack the key with its line break, and have a letter
    // after the digit.
    const Case cases[] = {{"isLittle Baker\n80", 80}, {"isLittle Baker\n", -1}, {"80", -1}, {"isX\n8x", -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.note);
        reset_statics();
        gb::Game g(options());
        g.store().set_int("TotalCoin", 30);
        g.store().set_string("coinJournal", k.note);
        start(g);
        // An unreadable note is removed as well, so it is not met again at every start.
        EXPECT_FALSE(g.store().has_key("coinJournal"));
        if (k.balance_after < 0) {
            EXPECT_EQ(g.store().get_int("TotalCoin"), 30);
        } else {
            EXPECT_EQ(g.store().get_int("TotalCoin"), k.balance_after);
            EXPECT_EQ(g.store().get_int("isLittle Baker"), 1);
            EXPECT_EQ(counter(g), std::to_string(k.balance_after));
        }
    }
}

}  // namespace
