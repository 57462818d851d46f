// The main menu on its real scene: what a fresh install finds, the lock of
// menu mode, the mode buttons and their loader, Play, the level banner and
// the level tables that outlive the menu.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;
using menu_test::open_menu;

// A missing or inactive object and one without a Text give the same marker, so a failed comparison
// prints a reason instead of crashing on null.
std::string text_of(MenuGame& g, const char* name) {
    gb::GameObject* o = g->find(name);
    auto* t = o ? o->get<gb::Text>() : nullptr;
    return t ? t->text : "<no text>";
}

TEST(MainMenu, FreshInstallCreatesItsKeysAndStartsLocked) {
    MenuGame g;
    ASSERT_TRUE(g->load("MainMene"));
    // The key is absent after the load and present after one frame, so it is the menu's first
    // frame that creates it, not the load.
    EXPECT_FALSE(g->store().has_key("levelNo"));
    g->frame();
    gb::Store& store = g->store();
    for (const char* key : {"levelNo", "firstTime"}) {
        EXPECT_TRUE(store.has_key(key)) << key;
        // The fallback of -1 tells a key that holds 0 from one that cannot be read.
        EXPECT_EQ(store.get_int(key, -1), 0) << key;
    }
    // The counters show 0/5 without their key being written; only the two keys above are created.
    EXPECT_FALSE(store.has_key("Level_Saved_baby"));
    EXPECT_EQ(text_of(g, "BabyText"), "0/5");
    EXPECT_EQ(text_of(g, "NobText"), "0/5");
    EXPECT_TRUE(g.shown("Lock"));
    EXPECT_FALSE(g.shown("PlayLevelsHint"));
    EXPECT_TRUE(g.shown("CoinBar"));
    EXPECT_TRUE(g.shown("ModePanel"));
    EXPECT_FALSE(g.shown("Loading"));
    EXPECT_TRUE(g.shown("GDPRPanel"));  // no consent yet
    EXPECT_EQ(g->ads().count("show_banner"), 1);
    EXPECT_FALSE(g->world().input().multi_touch);
    EXPECT_TRUE(cakeMainMenu::hint_active);
    EXPECT_EQ(cakeMainMenu::ins.get(), g->script<cakeMainMenu>("Menu"));
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

TEST(MainMenu, StoredProgressIsKeptAndCounted) {
    MenuGame g;
    // Values other than the defaults, so a first frame that wrote its zeros over existing keys
    // would be noticed.
    g->store().set_int("levelNo", 9);
    g->store().set_int("firstTime", 1);
    open_menu(g, 3, 5);
    EXPECT_EQ(g->store().get_int("levelNo"), 9);
    EXPECT_EQ(g->store().get_int("firstTime"), 1);
    EXPECT_EQ(text_of(g, "BabyText"), "3/5");
    EXPECT_EQ(text_of(g, "NobText"), "5/5");
    EXPECT_EQ(mainMenuScript::level_played_count_baby, 3);
    EXPECT_EQ(mainMenuScript::level_played_count_nob, 5);
}

TEST(MainMenu, MenuModeOpensOnlyWithFiveGamesOfEachKind) {
    struct Case {
        int free_games, order_games;
        bool open;
    };
    // Five of one kind does not make up for four of the other, and a count above five still opens
    // the mode.
    const Case cases[] = {{5, 4, false}, {4, 5, false}, {0, 0, false}, {5, 5, true}, {5, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.free_games) + "/" + std::to_string(c.order_games));
        MenuGame g;
        open_menu(g, c.free_games, c.order_games);
        EXPECT_EQ(g.shown("Lock"), !c.open);

        // Called directly, not through a tap, so the locked and the open cases run exactly the
        // same steps.
        g->script<mainMenuScript>("Menu")->MenuScene();
        EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kMenuMode);  // set even while locked
        // The checks at 0.9 and 1.1 seconds enclose the one-second delay: nothing may have
        // happened at the first, and either the hint or the loader must be there at the second.
        g->run_for(0.9);
        EXPECT_FALSE(g.shown("PlayLevelsHint"));
        EXPECT_EQ(g.loader_target(), "");
        g->run_for(0.2);
        EXPECT_EQ(g.shown("Lock"), !c.open);
        EXPECT_EQ(g.shown("PlayLevelsHint"), !c.open);
        // An open mode hides the mode panel and sends the loader to the book; a locked one keeps
        // the panel, shows the hint and makes no loader.
        EXPECT_EQ(g.loader_target(), c.open ? "Selction" : "");
        EXPECT_EQ(g.shown("ModePanel"), !c.open);
        // The menu button leaves the coin bar alone either way.
        EXPECT_TRUE(g.shown("CoinBar"));
        EXPECT_EQ(g.scene(), "MainMene");
    }
}

TEST(MainMenu, ModeButtonsSetTheModeAtOnceAndLoadOneSecondLater) {
    struct Case {
        const char* button;
        int mode;
        const char* target;
    };
    const Case cases[] = {{"OrderButton", mainMenuScript::kOrderMode, "orderScene"},
                          {"FreeButton", mainMenuScript::kFreeMode, "Cake_selection"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        MenuGame g;
        open_menu(g);
        ASSERT_TRUE(g->tap(c.button));
        EXPECT_EQ(mainMenuScript::Mode, c.mode);
        // The button is hidden by a zero scale and stays active, which is why find still returns
        // it here.
        EXPECT_EQ(g->find("Achievements Button")->scale(), (gb::Vec3{0, 0, 0}));
        EXPECT_FALSE(g.shown("CoinBar"));
        EXPECT_EQ(g->mixer().count(gb::RecordingMixer::Kind::Start, "click1"), 1u);
        g->run_for(0.9);
        EXPECT_EQ(g.loader_target(), "");
        // Stops at the frame in which the loader gets its target, at the latest 1.05 seconds after
        // the tap. A fixed wait could miss it, because the loader is gone again two frames later.
        ASSERT_TRUE(g->run_until([&] { return !g.loader_target().empty(); }, 0.15));
        EXPECT_EQ(g.loader_target(), c.target);
        EXPECT_FALSE(g.shown("ModePanel"));
        // The loader asks for its scene on its first frame; these scenes are
        // left out here, so the loader goes and the menu comes back as it was.
        g->frames(2);
        EXPECT_TRUE(g.requested(c.target)) << g->world().scenes().last_error();
        EXPECT_FALSE(g.shown("loader(Clone)"));
        // What the tap hid has to return once the scene request has failed: the panel, the coin
        // bar and the button's full scale.
        EXPECT_TRUE(g.shown("ModePanel"));
        EXPECT_TRUE(g.shown("CoinBar"));
        EXPECT_EQ(g->find("Achievements Button")->scale(), (gb::Vec3{1, 1, 1}));
        EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
    }
}

TEST(MainMenu, GirlChangesHerMoodAroundTheCardAndBlinks) {
    MenuGame g;
    open_menu(g);
    auto* anim = g->find("Girl")->get<gb::Animation>();
    const double t0 = g->world().time();
    // Targets are counted from t0 and not from the sample before, so the rounding of each wait to
    // whole frames does not add up.
    auto at = [&](double t) { g->run_until([&] { return g->world().time() >= t0 + t; }, 5.0); };

    at(0.25);
    EXPECT_TRUE(g.shown("Card"));
    EXPECT_TRUE(g.shown("EyesOpen"));
    at(0.75);  // first blink beat: eye1 shown, eye2 hidden
    EXPECT_TRUE(g.shown("EyesOpen"));
    EXPECT_FALSE(g.shown("EyesClosed"));
    // Within the second after the first sample the card goes away, the happy face comes on and the
    // eyes close.
    at(1.25);
    EXPECT_FALSE(g.shown("Card"));
    EXPECT_EQ(anim->current_state(), "newGirl1_Happy_Animation");
    EXPECT_TRUE(g.shown("MouthHappy"));
    EXPECT_FALSE(g.shown("EyesOpen"));
    EXPECT_TRUE(g.shown("EyesClosed"));
    // The card is back by now and the mood has turned to sad, with the mouth changed to match the
    // animation state.
    at(2.25);
    EXPECT_TRUE(g.shown("Card"));
    EXPECT_EQ(anim->current_state(), "newGirl2_sad_Animation");
    EXPECT_TRUE(g.shown("MouthSad"));
    EXPECT_FALSE(g.shown("MouthHappy"));
    at(10.25);  // the blinking goes on
    EXPECT_TRUE(g.shown("EyesClosed"));
    at(10.75);
    EXPECT_TRUE(g.shown("EyesOpen"));
}

TEST(MainMenu, TheBookStopsTurningTwoSecondsAfterItIsTapped) {
    MenuGame g;
    open_menu(g);
    gb::GameObject* book = g->find("Book");
    ASSERT_NE(book->get<gb::Animation>(), nullptr);
    ASSERT_TRUE(g->tap("Book"));
    g->run_for(1.9);
    // The component is fetched anew for each check, because it is removed from the book and an old
    // pointer to it would dangle. The book object itself stays.
    EXPECT_NE(book->get<gb::Animation>(), nullptr);
    g->run_for(0.2);
    EXPECT_EQ(book->get<gb::Animation>(), nullptr);
}

TEST(MainMenu, PlayStartsLevelZeroOnTheVeryFirstPlayAndOpensTheListAfterwards) {
    struct Case {
        int first_time;
        const char* target;
        int mode;
    };
    // With firstTime at 0, Play skips the list, sets free mode, puts the stored level back to 0
    // and picks that level's cake. With 1 it opens the list and leaves mode, level and cake alone.
    const Case cases[] = {{0, "Cake_selection", mainMenuScript::kFreeMode}, {1, "levelSelecion", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_time);
        MenuGame g;
        g->store().set_int("firstTime", c.first_time);
        g->store().set_int("levelNo", 6);
        open_menu(g);
        // The store holds 6, GameManager 7 and the cake -1, so a write to any of them shows, and
        // so does one copied from the wrong place.
        GameManager::Instance().levelNo = 7;
        cake_selection_script::cake_value = -1;
        g->script<cakeMainMenu>("Menu")->Play();
        EXPECT_FALSE(g.shown("CoinBar"));
        g->frame();
        EXPECT_TRUE(g.requested(c.target)) << g.scene() << " / " << g->world().scenes().last_error();
        EXPECT_EQ(mainMenuScript::Mode, c.mode);
        EXPECT_EQ(g->store().get_int("levelNo"), c.first_time ? 6 : 0);
        EXPECT_EQ(cake_selection_script::cake_value, c.first_time ? -1 : 0);  // Cake_For_Level[0]
        // Play resets only the stored level; the one in GameManager stays 7 in both cases.
        EXPECT_EQ(GameManager::Instance().levelNo, 7);
    }
}

TEST(MainMenu, OrderShortcutGoesStraightToTheOrderScene) {
    MenuGame g;
    open_menu(g);
    g->script<cakeMainMenu>("Menu")->GoToOrderMode();
    // The mode is already set when the call returns, while the scene request shows after the next
    // frame. Unlike the mode buttons, there is no one-second wait.
    EXPECT_EQ(mainMenuScript::Mode, mainMenuScript::kOrderMode);
    g->frame();
    EXPECT_TRUE(g.requested("orderScene"));
}

// The banner object of a recipe scene, built by hand: those scenes are not built yet.
gb::Text& add_banner(MenuGame& g) {
    gb::GameObject& banner = g->world().create("levelNoText");
    auto& text = banner.add<gb::Text>();
    // Text and animation both start disabled, so the tests can see that ShowLevelFunc enables each
    // of them.
    text.set_enabled(false);
    banner.add<gb::Animation>().set_enabled(false);
    return text;
}

TEST(MainMenu, LevelBannerShowsOncePerLevelAndOnlyInFreeMode) {
    struct Case {
        int mode;
        bool shown;
    };
    const Case cases[] = {{mainMenuScript::kFreeMode, true},
                          {mainMenuScript::kOrderMode, false},
                          {mainMenuScript::kMenuMode, false},
                          {0, false}};
    // The last case, 0, is the mode that reset_statics leaves when no button has been pressed; it
    // must not show the banner either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        MenuGame g;
        open_menu(g);
        gb::Text& text = add_banner(g);
        mainMenuScript::Mode = c.mode;
        GameManager::Instance().levelNo = 4;
        cakeMainMenu::ShowLevelFunc(g->world());
        EXPECT_EQ(text.enabled(), c.shown);
        // Levels count from 0 inside and from 1 on screen, so levelNo 4 reads "Level No 5".
        EXPECT_EQ(text.text, c.shown ? "Level No 5" : "");
        EXPECT_EQ(g->find("levelNoText")->get<gb::Animation>()->enabled(), c.shown);
        // In free mode this flag now holds 1, and the second call below must therefore leave the
        // text disabled.
        EXPECT_EQ(g->store().get_int("showlevel"), c.shown ? 1 : 0);

        // A later scene of the same level leaves the banner alone.
        text.set_enabled(false);
        cakeMainMenu::ShowLevelFunc(g->world());
        EXPECT_FALSE(text.enabled());
    }
}

TEST(MainMenu, LevelBannerNeedsItsObject) {
    MenuGame g;
    open_menu(g);
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    cakeMainMenu::ShowLevelFunc(g->world());
    // Without the banner object the call must not use up the flag. Otherwise the second call, made
    // when the object exists, would show nothing for this level.
    EXPECT_FALSE(g->store().has_key("showlevel"));
    gb::Text& text = add_banner(g);
    cakeMainMenu::ShowLevelFunc(g->world());
    EXPECT_TRUE(text.enabled());
}

TEST(MainMenu, LevelTablesStayReadableAfterTheMenuIsGone) {
    MenuGame g;
    open_menu(g);
    // Loading another scene takes the Menu object away, while the static handle keeps the script
    // and its tables alive.
    ASSERT_TRUE(g->load("SplashScene"));
    g->frame();
    EXPECT_EQ(g->find("Menu"), nullptr);
    ASSERT_NE(cakeMainMenu::ins, nullptr);
    const cakeMainMenu& menu = *cakeMainMenu::ins;
    // The sizes are asserted first, since the loop indexes all three tables and must not run past
    // a short one.
    ASSERT_EQ(menu.Levels_to_load.size(), 25u);
    ASSERT_EQ(menu.Cake_For_Level.size(), 25u);
    ASSERT_EQ(menu.cake_for_face_level.size(), 25u);
    // Every level starts at the cake choice.
    for (int level = 0; level < cakeMainMenu::kLevelCount; ++level) {
        EXPECT_EQ(menu.Levels_to_load[level], "Cake_selection") << level;
        EXPECT_GE(menu.Cake_For_Level[level], 0) << level;
        EXPECT_LE(menu.Cake_For_Level[level], 3) << level;  // cream_0..3
        EXPECT_GE(menu.cake_for_face_level[level], 0) << level;
        EXPECT_LE(menu.cake_for_face_level[level], 3) << level;
    }
    // The tables are indexed from 0, so 24 is the last level.
    EXPECT_EQ(menu.Cake_For_Level[24], 0);
    // The surviving script has no game object any more, so code that reaches it through ins may
    // read the tables but must not count on an owner.
    EXPECT_EQ(menu.owner(), nullptr);  // only the tables are left
}

TEST(MainMenu, RecipeMenuOpensEachChain) {
    struct Case {
        const char* method;
        const char* scene;
    };
    // The names are the script's methods as send_message looks them up, so renaming a method there
    // means changing its row here.
    const Case cases[] = {
        {"CakeMaker", "Cake_selection"}, {"CupCake", "2-cupCake_Mixing"}, {"Cookies", "2-cookies_mixing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        MenuGame g;
        open_menu(g);
        gb::GameObject& recipes = g->world().create("Recipes");
        recipes.add_component(g->registry().create("main_menuScript"));
        // A result other than 1 ends the test here, before a wrong method name could look like a
        // missing scene.
        ASSERT_EQ(g->world().send_message(recipes, c.method), 1);
        g->frame();
        EXPECT_TRUE(g.requested(c.scene)) << g->world().scenes().last_error();
    }
}

}  // namespace
