/*
 * Plays the cake choice scene in menu, free and order mode and checks how it starts, when its
 * entrance animation goes and where the chosen cake is recorded. The mode, the menu and the order
 * controller are reached through statics, so they are reset around each test, and the mode is set
 * before a scene loads. Order mode goes through the order scene first, which provides the
 * controller. After a load, a frame has to run before the scripts have started.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "platform/engine/animation.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;

class CakeChoice : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        menu = std::make_shared<cakeMainMenu>();
        menu->Cake_For_Level.resize(cakeMainMenu::kLevelCount);
        // Entry k holds 100 + k, which no choice from 0 to 3 can equal, so a written entry stands
        // out and an untouched one can be recognised.
        for (int k = 0; k < cakeMainMenu::kLevelCount; ++k)
            menu->Cake_For_Level[static_cast<size_t>(k)] = 100 + k;
        cakeMainMenu::ins = menu;
    }
    void TearDown() override {
        reset_statics();
        // levelNo sits in a singleton that outlives the test, so it is put back for whichever test
        // runs next.
        GameManager::Instance().levelNo = 0;
    }

    // Cake_selection in `mode`; order mode comes from the order scene, as in the game.
    cake_selection_script* open(int mode) {
        mainMenuScript::Mode = mode;
        if (mode == mainMenuScript::kOrderMode) {
            // A failed load gives null here and below, so callers must check the result before
            // using it.
            if (!g.load("orderScene")) return nullptr;
            g.frame();
        }
        if (!g.load("Cake_selection")) return nullptr;
        g.frame();
        return g.script<cake_selection_script>("CakeSelection");
    }

    std::shared_ptr<cakeMainMenu> menu;
    gb::Game g{options()};
};

TEST_F(CakeChoice, SceneStartFollowsTheMode) {
    struct Case {
        int mode;
        bool bar_and_hint_before;  // set just before the scene starts
        bool bar_and_hint;
        bool backdrop_moved;
    };
    const Case cases[] = {{mainMenuScript::kMenuMode, false, true, false},
                          {mainMenuScript::kFreeMode, true, false, false},
                          {mainMenuScript::kOrderMode, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // Each row gets its own game, so nothing kept from the order scene or an earlier row is
        // around when the next one starts.
        gb::Game game(options());
        mainMenuScript::Mode = c.mode;
        // Set to true first, so that finding it false below shows the scene's start cleared it.
        cakeMainMenu::hint_active = true;
        if (c.mode == mainMenuScript::kOrderMode) {
            ASSERT_TRUE(game.load("orderScene"));
            game.frame();
        }
        ASSERT_TRUE(game.load("Cake_selection")) << game.world().scenes().last_error();
        auto* s = game.script<cake_selection_script>("CakeSelection");
        ASSERT_NE(s, nullptr);
        // This has to come between the load and the first frame. In menu and free mode the state
        // is set to the opposite of the expected one, so the check passes only if the start
        // changes it.
        s->LOADING_BAR->set_active(c.bar_and_hint_before);
        s->hint_button->set_active(c.bar_and_hint_before);
        game.frame();
        EXPECT_EQ(s->LOADING_BAR->active_self(), c.bar_and_hint);
        EXPECT_EQ(s->hint_button->active_self(), c.bar_and_hint);
        EXPECT_FLOAT_EQ(s->fillBar->fill_amount, 1.0f);
        EXPECT_FALSE(cakeMainMenu::hint_active);
        gb::GameObject* bg = game.find("cakeBg");
        ASSERT_NE(bg, nullptr);
        // order must point at the backdrop in order mode and at something else, or nothing, in the
        // other two.
        EXPECT_EQ(s->order.get() == bg, c.backdrop_moved);
        if (c.backdrop_moved) {
            EXPECT_EQ(bg->position(), cake_selection_script::kOrderBackdropPosition);
            EXPECT_EQ(bg->scale(), cake_selection_script::kOrderBackdropScale);
        } else {
            EXPECT_EQ(bg->scale(), (gb::Vec3{1, 1, 1}));
        }
        EXPECT_EQ(game.world().script_errors(), 0) << game.world().last_script_error();
    }
}

TEST_F(CakeChoice, TheButtonsEntranceAnimationGoesAfterTwoAndAHalfSeconds) {
    cake_selection_script* s = open(mainMenuScript::kFreeMode);
    ASSERT_NE(s, nullptr);
    gb::GameObject* content = s->content.get();
    ASSERT_NE(content, nullptr);
    // 2.4 s stops just short of the 2.5 s mark, and the 0.2 s below passes it at 2.6 s, so the
    // removal is caught between the two checks.
    g.run_for(2.4);
    EXPECT_NE(content->get<gb::Animation>(), nullptr);
    g.run_for(0.2);
    EXPECT_EQ(content->get<gb::Animation>(), nullptr);
    // The buttons stay where the entrance left them.
    EXPECT_EQ(g.find("Canvas/Cakes/Choice1")->position(), (gb::Vec3{-200, 0, 0}));
}

TEST_F(CakeChoice, TheChoiceIsRecordedByMode) {
    struct Case {
        int mode;
        int level;
        int choice;
    };
    const Case cases[] = {{mainMenuScript::kFreeMode, 3, 2},
                          {mainMenuScript::kFreeMode, 20, 1},
                          {mainMenuScript::kOrderMode, 0, 3},
                          {mainMenuScript::kMenuMode, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", level " + std::to_string(c.level));
        // Called again for a fresh menu: a free mode row writes into Cake_For_Level, and the next
        // row expects 100 + k again.
        SetUp();
        gb::Game game(options());
        GameManager::Instance().levelNo = c.level;
        mainMenuScript::Mode = c.mode;
        if (c.mode == mainMenuScript::kOrderMode) {
            ASSERT_TRUE(game.load("orderScene"));
            game.frame();
        }
        ASSERT_TRUE(game.load("Cake_selection"));
        // Waits until the entrance animation is gone, so the buttons are at rest when one is
        // tapped.
        game.run_for(2.6);
        // -1 is not one of the choices, so a value left by the row before cannot pass for this
        // one.
        cake_selection_script::cake_value = -1;

        const std::string button =
            "Canvas/Cakes/Choice" + std::to_string(c.choice) + "/Cake" + std::to_string(c.choice);
        ASSERT_TRUE(game.tap(button));
        EXPECT_EQ(cake_selection_script::cake_value, c.choice);
        for (int k = 0; k < cakeMainMenu::kLevelCount; ++k) {
            // Free mode writes entry 24 at level 3 as well as at level 20, so the level does not
            // pick the entry. With choice 2, entry 24 becomes 2 while entry 23 stays 123. The
            // other modes leave the whole list alone.
            const bool written = c.mode == mainMenuScript::kFreeMode && k == 24;
            EXPECT_EQ(menu->Cake_For_Level[static_cast<size_t>(k)], written ? c.choice : 100 + k)
                << "entry " << k;
        }
        if (c.mode == mainMenuScript::kOrderMode) {
            OrderControler* controller = OrderControler::inst.get();
            ASSERT_NE(controller, nullptr);
            // Order mode records the choice by name in the controller's order: choice 3 becomes
            // cream_3.
            EXPECT_EQ(controller->CookiesOrder.orderCreatig.CreamColor, "cream_" + std::to_string(c.choice));
        }

        // 1 s later the loading panel covers the screen and the mixing opens.
        gb::Ref<gb::GameObject> loading =
            game.world().find("CakeSelection")->get<cake_selection_script>()->loading;
        ASSERT_NE(loading.get(), nullptr);
        // 0.9 s and then 0.2 s put one check on each side of the 1 s delay: the panel is still
        // hidden at the first, and the next scene is open at the second.
        game.run_for(0.9);
        EXPECT_FALSE(loading->active_self());
        game.run_for(0.2);
        EXPECT_EQ(game.world().scenes().current(), "cake_mixing") << game.world().scenes().last_error();
        EXPECT_EQ(game.world().script_errors(), 0) << game.world().last_script_error();
    }
}

}  // namespace
