// From the splash through the main menu to the first scene of each way to
// play, on the real scenes. Scenes not built yet are asserted on as requests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/MenuSelection.h"
#include "menus/mainMenuScript.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;

// Splash, then the main menu with its consent accepted by tapping OK.
void reach_menu(MenuGame& g) {
    ASSERT_TRUE(g->load("SplashScene"));
    ASSERT_TRUE(g->run_until([&] { return g.scene() == "MainMene"; }, 3.5))
        << g->world().scenes().last_error();
    g->frame();
    ASSERT_TRUE(g->tap("OkButton"));
    g->run_for(3.0);  // the intro has brought the play button in
}

// Waits for the loader's tap-to-continue and taps it.
void continue_loader(MenuGame& g) {
    ASSERT_TRUE(g->run_until([&] { return g.shown("TapToContinue"); }, 6.0));
    ASSERT_TRUE(g->tap("loader(Clone)"));
}

TEST(PlayThrough, EachWayToPlayReachesItsFirstScene) {
    struct Case {
        const char* name;
        int free_games, order_games, first_time;
        std::function<void(MenuGame&)> go;
        int mode;
        const char* first_scene;
    };
    const Case cases[] = {
        {"order button", 0, 0, 0,
         [](MenuGame& g) {
             ASSERT_TRUE(g->tap("OrderButton"));
             g->run_for(1.2);
         },
         mainMenuScript::kOrderMode, "orderScene"},
        {"free button", 0, 0, 0,
         [](MenuGame& g) {
             ASSERT_TRUE(g->tap("FreeButton"));
             g->run_for(1.2);
         },
         mainMenuScript::kFreeMode, "Cake_selection"},
        {"first play", 0, 0, 0,
         [](MenuGame& g) {
             ASSERT_TRUE(g->tap("PBtn"));
             g->frame();
         },
         mainMenuScript::kFreeMode, "Cake_selection"},
        {"play later", 0, 0, 1,
         [](MenuGame& g) {
             ASSERT_TRUE(g->tap("PBtn"));
             g->frame();
         },
         0, "levelSelecion"},
        {"menu dish", 5, 5, 0,
         [](MenuGame& g) {
             ASSERT_TRUE(g->tap("MenuButton"));
             g->run_for(1.1);
             continue_loader(g);
             ASSERT_EQ(g.scene(), "Selction");
             ASSERT_TRUE(g->tap("PlainDish3"));
             g->frame();
         },
         mainMenuScript::kMenuMode, "Cake_selection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuGame g;
        g->store().set_int("Level_Saved_baby", c.free_games);
        g->store().set_int("Level_Saved_nob", c.order_games);
        g->store().set_int("firstTime", c.first_time);
        reach_menu(g);
        c.go(g);
        EXPECT_TRUE(g.requested(c.first_scene)) << g.scene() << " / " << g->world().scenes().last_error();
        EXPECT_EQ(mainMenuScript::Mode, c.mode);
        EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
    }
}

TEST(PlayThrough, MenuDishIsRememberedAndHomeDropsTheKeptOrders) {
    MenuGame g;
    g->store().set_int("Level_Saved_baby", 5);
    g->store().set_int("Level_Saved_nob", 5);
    g->store().set_int("CoinLockFaceDish4", 1);  // the dish's coin lock was bought before
    reach_menu(g);
    ASSERT_TRUE(g->tap("MenuButton"));
    g->run_for(1.1);
    continue_loader(g);
    ASSERT_EQ(g.scene(), "Selction");
    ASSERT_TRUE(g->tap("NextButton"));
    g->run_for(1.1);
    ASSERT_TRUE(g->tap("FaceDish4"));
    EXPECT_EQ(MenuSelection::menu_value, 3);
    EXPECT_EQ(MenuSelection::chake_shap_cheak, MenuSelection::kWithFace);
    // The cake scene is not built yet, so the book is still there; its home
    // button ends the menu game and the kept orders go with it.
    ASSERT_TRUE(g.requested("Cake_selection"));
    ASSERT_TRUE(g->find("Menu_selection"));
    ASSERT_TRUE(g->tap("HomeButton"));
    g->run_for(0.2);
    EXPECT_EQ(g.scene(), "MainMene");
    EXPECT_EQ(g->find("Menu_selection"), nullptr);
}

}  // namespace
