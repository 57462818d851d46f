#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "economy/PopUpHandler.h"
#include "kitchen/finish/setting_cake.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_decor/decor_game.h"

namespace {

using namespace decor_test;

setting_cake& face(gb::Game& g) {
    auto* f = g.script<setting_cake>("FaceController");
    EXPECT_NE(f, nullptr);
    return *f;
}

std::string picture(gb::Game& g, const std::string& path) {
    gb::GameObject* o = g.find(path);
    return o && o->get<gb::UiImage>() ? o->get<gb::UiImage>()->picture : "(hidden)";
}

// A second choice of a category replaces picture, tick and value; the
// category's cheer plays for the first choice only, the pop for every one.
TEST(Face, ChoosingTwiceReplaces) {
    DecorGame g;
    start(*g, "CakeFace", mainMenuScript::kOrderMode);
    face(*g).ear_func(2);
    face(*g).ear_func(5);
    g->frame();
    EXPECT_EQ(picture(*g, "Canvas/Stand/Cake/Ears"), "ear_5");
    EXPECT_EQ(setting_cake::ear_val, 5);
    EXPECT_TRUE(setting_cake::ear_ok);
    const auto& ticks = face(*g).ear_ticks;
    ASSERT_EQ(ticks.size(), 10u);
    for (size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k]->active_self(), k == 5) << k;
    EXPECT_EQ(plays(*g, "decor_cute"), 1u);
    EXPECT_EQ(plays(*g, "pop"), 2u);
    EXPECT_TRUE(g->find("Canvas/NextButton"));
}

// Completing a face level stores "levelC"+n; the progress moves on only from
// the newest level. Five stars land, each paying a coin.
TEST(Face, LevelCompletion) {
    struct Case {
        int stored;
        int after;
    };
    for (const Case& c : {Case{6, 7}, Case{9, 9}, Case{0, 1}}) {
        DecorGame g;
        g->store().set_int("levelNo", c.stored);
        g->store().set_int("TotalCoin", 3);
        GameManager::Instance().levelNo = 6;
        start(*g, "CakeFace", mainMenuScript::kFreeMode);
        face(*g).ear_func(1);
        face(*g).Next();
        EXPECT_EQ(g->store().get_int("levelNo"), c.after) << c.stored;
        EXPECT_EQ(g->store().get_int("levelC6"), 1);
        EXPECT_FALSE(g->find("LevelEnd/LevelComplete"));
        g->run_for(2.0);
        EXPECT_EQ(g->store().get_int("TotalCoin"), 8) << c.stored;
        EXPECT_EQ(GameManager::Instance()._TotalEarnCoin, 5) << "the stars' coins count as earned";
        // The big coins come first; the panel follows once their pop-ups close.
        EXPECT_TRUE(g->find("Reward/CoinPopUp")) << c.stored;
        EXPECT_FALSE(g->find("LevelEnd/LevelComplete"));
        ASSERT_TRUE(PopUpHandler::Instance);
        PopUpHandler::Instance->CloseLevelComplete_CoinPopUp();
        g->frames(2);
        EXPECT_TRUE(g->find("LevelEnd/LevelComplete")) << c.stored;
        int stars = 0, shown = 0;
        for (const auto& s : g->find("LevelEnd/StarRow")->children()) {
            stars += s->name() == "StarToShow(Clone)";
            shown += s->active_self();
        }
        EXPECT_EQ(stars, 5);
        // They flew into the coin bar: none sits over the panel.
        EXPECT_EQ(shown, 0);
        EXPECT_TRUE(g->world().scenes().last_requested().empty() ||
                    g->world().scenes().last_requested() == "CakeFace");
    }
}

// Level 24 decorates its cake after the face: next stores the level and goes on.
TEST(Face, LastLevelGoesOnToDecoration) {
    DecorGame g;
    g->store().set_int("levelNo", 24);
    GameManager::Instance().levelNo = 24;
    start(*g, "CakeFace", mainMenuScript::kFreeMode);
    EXPECT_TRUE(g->find("Canvas/CreamGrid")) << "no prescribed cream";
    face(*g).cream_func(2);
    face(*g).Next();
    EXPECT_EQ(g->store().get_int("levelNo"), 25);
    EXPECT_EQ(g->store().get_int("levelC24"), 1);
    EXPECT_EQ(g->world().scenes().last_requested(), "decoration_cake");
    EXPECT_EQ(setting_cake::cream_val, 2);
}

// A face level prescribes the cream: it is on the cake, counts as chosen, and
// is the cream the decoration draws again. Face levels past 5 make it wobble.
TEST(Face, FaceLevelPrescribesTheCream) {
    struct Case {
        int level;
        int cream;  // the main menu's cake_for_face_level
        bool wobbles;
    };
    for (const Case& c : {Case{3, 3, false}, Case{6, 0, true}, Case{10, 1, true}}) {
        DecorGame g;
        ASSERT_TRUE(g->load("MainMene"));
        g->frame();
        GameManager::Instance().levelNo = c.level;
        cake_selection_script::cake_value = 1;
        start(*g, "CakeFace", mainMenuScript::kFreeMode);
        EXPECT_EQ(picture(*g, "Canvas/Stand/Cake/Cream"), "cream_" + std::to_string(c.cream)) << c.level;
        EXPECT_TRUE(setting_cake::cream_ok);
        EXPECT_EQ(setting_cake::cream_val, c.cream);
        EXPECT_FALSE(g->find("Canvas/CreamGrid"));
        EXPECT_TRUE(g->find("Canvas/TabsLevel"));
        EXPECT_EQ(g->find("Canvas/Stand/Cake/Cream")->get<gb::Animation>()->enabled(), c.wobbles) << c.level;
        EXPECT_EQ(picture(*g, "Canvas/Stand/Cake/CakeImage"), "cream_1") << "the level's flavour";
    }
}

// Menu mode: a wrong ear costs a step only while the score is at least half
// full; the other compared parts while it is at least 0.05.
TEST(Face, MenuGuards) {
    struct Case {
        float points;
        bool ear;  // else the eyes
        float after;
    };
    for (const Case& c : {Case{0.5f, true, 0.45f}, Case{0.45f, true, 0.45f}, Case{0.45f, false, 0.40f},
                          Case{0.04f, false, 0.04f}}) {
        DecorGame g;
        mainMenuScript::Mode = mainMenuScript::kMenuMode;
        ASSERT_TRUE(g->load("Selction"));
        g->frame();
        MenuSelection::menu_value = 0;  // cat ears, sparkly eyes
        MenuSelection::chake_shap_cheak = MenuSelection::kWithFace;
        Menu_order_selection::Menu_order_points = c.points;
        start(*g, "CakeFace", mainMenuScript::kMenuMode);
        if (c.ear)
            face(*g).ear_func(3);
        else
            face(*g).eyes_func(0);
        EXPECT_NEAR(Menu_order_selection::Menu_order_points, c.after, 1e-5) << c.points << " " << c.ear;
        const auto& made = Menu_order_selection::Ins->MenuOrder.order1Creating;
        EXPECT_EQ(c.ear ? made.ear : made.eyes, c.ear ? "ear_3" : "eyes_0");
        EXPECT_EQ(g->find("FailedPanel") != nullptr, c.after <= 0.05f) << c.points;
    }
}

// In menu mode the next button leaves for the decoration (there is no level to finish).
TEST(Face, MenuNextGoesOnToDecoration) {
    DecorGame g;
    MenuSelection::chake_shap_cheak = MenuSelection::kWithFace;
    start(*g, "CakeFace", mainMenuScript::kMenuMode);
    face(*g).cream_func(0);
    face(*g).Next();
    g->run_for(0.6);
    EXPECT_EQ(g->world().scenes().last_requested(), "decoration_cake");
    EXPECT_EQ(g->world().scenes().current(), "decoration_cake");
}

}  // namespace
