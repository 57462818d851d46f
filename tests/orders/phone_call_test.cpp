/*
 * Plays the phone call of the order scene: ringing, answering, writing the note, and the move to
 * the next scene or to the unlock panel. The stored levelNo decides the outcome, so it is written
 * before the scene loads. Time is advanced by hand with run_for, and the checks sit shortly before
 * and after each expected moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "orders/random_orderGenrated.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;
using Kind = gb::RecordingMixer::Kind;

constexpr const char* kPhone = "Canvas/CallDesk/Phone";

class PhoneCall : public ::testing::Test {
protected:
    void SetUp() override { reset_statics(); }
    void TearDown() override { reset_statics(); }

    // The order scene with stored progress `level`, a frame in.
    random_orderGenrated* open(int level) {
        // Stored before the load so that the scripts find the level when they start. A failed load
        // returns null, which the caller has to assert.
        g.store().set_int("levelNo", level);
        if (!g.load("orderScene")) return nullptr;
        g.frame();
        return g.script<random_orderGenrated>("Canvas/OrderCard");
    }

    gb::Game g{options()};
};

// A null reference, an object without an Animation and a disabled Animation all give false.
bool animation_enabled(const gb::Ref<gb::GameObject>& obj) {
    const auto* a = obj ? obj->get<gb::Animation>() : nullptr;
    return a && a->enabled();
}

TEST_F(PhoneCall, AnsweringStopsTheRingingAndWritesTheNote) {
    random_orderGenrated* card = open(15);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->next->active_self());
    for (const auto& wave : card->wavs) EXPECT_TRUE(wave->active_self());
    EXPECT_TRUE(card->telepone_sound->is_playing());
    EXPECT_TRUE(animation_enabled(card->phone));
    EXPECT_TRUE(animation_enabled(card->diler));
    EXPECT_FALSE(animation_enabled(card->pancil));
    EXPECT_FALSE(animation_enabled(card->cake_to_write));

    ASSERT_TRUE(g.tap(kPhone));
    ASSERT_TRUE(g.tap(kPhone));  // a second tap changes nothing
    EXPECT_TRUE(card->answered());
    EXPECT_FALSE(card->telepone_sound->is_playing());
    EXPECT_TRUE(card->pancil_sound->is_playing());
    // Counts starts over both taps, so a second tap that started the sound again would give 2.
    EXPECT_EQ(g.mixer().count(Kind::Start, "mix"), 1u);
    for (const auto& wave : card->wavs) EXPECT_FALSE(wave->active_self());
    EXPECT_FALSE(animation_enabled(card->phone));
    EXPECT_FALSE(animation_enabled(card->diler));
    EXPECT_TRUE(animation_enabled(card->pancil));
    EXPECT_TRUE(animation_enabled(card->cake_to_write));

    // The writing sound still plays after 2.3 seconds and has stopped after 2.5, so its end must
    // fall between the two.
    g.run_for(2.3);
    EXPECT_TRUE(card->pancil_sound->is_playing());
    g.run_for(0.2);
    EXPECT_FALSE(card->pancil_sound->is_playing());
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// Runs to 2.9 and then 3.1 seconds, which brackets the three-second delay: nothing may have
// changed at the first stop, and the outcome must be there at the second.
TEST_F(PhoneCall, ThreeSecondsAfterAnsweringTheLevelsDecideWhereItGoes) {
    struct Case {
        int level;
        const char* scene;  // after the call
        bool unlock_panel;
    };
    // 14 and 15 are the two sides of the limit: 14 still shows the unlock panel, 15 goes on to the
    // cake selection. 0 is the start of the range.
    const Case cases[] = {{14, "orderScene", true}, {15, "Cake_selection", false}, {0, "orderScene", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("levelNo " + std::to_string(c.level));
        gb::Game game(options());
        game.store().set_int("levelNo", c.level);
        ASSERT_TRUE(game.load("orderScene"));
        game.frame();
        auto* card = game.script<random_orderGenrated>("Canvas/OrderCard");
        ASSERT_NE(card, nullptr);
        gb::GameObject* panel = card->levelToUNlockPanle.get();
        ASSERT_NE(panel, nullptr);

        ASSERT_TRUE(game.tap(kPhone));
        game.run_for(2.9);
        EXPECT_EQ(game.world().scenes().current(), "orderScene");
        EXPECT_FALSE(panel->active_self());
        game.run_for(0.2);
        EXPECT_EQ(game.world().scenes().current(), c.scene);
        // The panel is looked at only when the order scene stays loaded; after a move to
        // Cake_selection the raw pointer may point to an object that is gone. The five extra
        // seconds show that the panel waits for the player.
        if (c.unlock_panel) {
            EXPECT_TRUE(panel->active_self());
            game.run_for(5);
            EXPECT_EQ(game.world().scenes().current(), "orderScene");
        }
        EXPECT_EQ(game.world().script_errors(), 0) << game.world().last_script_error();
    }
}

TEST_F(PhoneCall, TheLevelButtonEndsTheOrderAndOpensTheLevels) {
    struct Case {
        int first_time;
        const char* requested;  // the scene asked for
    };
    // Before any free-mode cake was eaten the first level starts at once.
    const Case cases[] = {{0, "Cake_selection"}, {1, "levelSelecion"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("firstTime " + std::to_string(c.first_time));
        // Has to come before the menu tables are set up, since it clears them. It also removes the
        // Mode and cake value left by the previous case.
        reset_statics();
        // The main menu's tables outlive its scene.
        auto menu = std::make_shared<cakeMainMenu>();
        menu->Levels_to_load.assign(cakeMainMenu::kLevelCount, "Cake_selection");
        menu->Cake_For_Level.assign(cakeMainMenu::kLevelCount, 0);
        // Level 0 is the one entry that differs from 0, so a cake_value of 3 further down must
        // have come from this table.
        menu->Cake_For_Level[0] = 3;
        cakeMainMenu::ins = menu;
        mainMenuScript::Mode = mainMenuScript::kOrderMode;

        gb::Game game(options());
        game.store().set_int("firstTime", c.first_time);
        // Level 4 is below the limit of 15, so the call ends at the unlock panel, whose button is
        // tapped below.
        game.store().set_int("levelNo", 4);
        ASSERT_TRUE(game.load("orderScene"));
        game.frame();
        ASSERT_TRUE(game.tap(kPhone));
        game.run_for(3.1);
        ASSERT_TRUE(game.find("LevelUnlock"));
        ASSERT_TRUE(game.tap("LevelUnlock/LevelsButton"));
        game.frame();
        // The order must be gone in both places: the static reference and the object in the world.
        EXPECT_EQ(OrderControler::inst.get(), nullptr);
        EXPECT_EQ(game.find("OrderControler"), nullptr);
        if (std::string(c.requested) == "levelSelecion") {
            EXPECT_EQ(game.world().scenes().current(), "levelSelecion") << game.world().scenes().last_error();
            EXPECT_EQ(game.store().get_int("levelNo"), 4);
            EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kOrderMode);
        } else {
            // Starting the first level moves levelNo from 4 to 0 and switches from order mode to
            // free mode. In the other branch both values have to stay as they were.
            EXPECT_EQ(game.world().scenes().current(), c.requested);
            EXPECT_EQ(game.store().get_int("levelNo"), 0);
            EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kFreeMode);
            EXPECT_EQ(cake_selection_script::cake_value, 3);
        }
        EXPECT_EQ(game.world().script_errors(), 0) << game.world().last_script_error();
    }
}

}  // namespace
