#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/setting_cake.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_decor/decor_game.h"

namespace {

using namespace decor_test;

decoration_controler_script& controller(gb::Game& g) {
    auto* c = g.script<decoration_controler_script>("DecorationController");
    EXPECT_NE(c, nullptr);
    return *c;
}

std::vector<int> shown_ticks(gb::Game& g, const std::string& grid, int n) {
    std::vector<int> out;
    for (int k = 0; k < n; ++k)
        if (g.find("Canvas/" + grid + "/Item" + std::to_string(k) + "/Tick")) out.push_back(k);
    return out;
}

// Glass and second-decoration ticks add up; tray and toy show the last choice only.
TEST(Decoration, TicksAccumulateOrFollowTheLastChoice) {
    DecorGame g;
    start(*g, "decoration_cake", mainMenuScript::kOrderMode);
    auto& c = controller(*g);
    c.Selecting_grid(4);
    c.Glass_Selectin(0);
    c.Glass_Selectin(2);
    EXPECT_EQ(shown_ticks(*g, "GlassGrid", 3), (std::vector<int>{0, 2}));
    c.Selecting_grid(1);
    c.Deco2_func(1);
    c.Deco2_func(0);
    EXPECT_EQ(shown_ticks(*g, "Deco2Grid", 3), (std::vector<int>{0, 1}));
    c.Selecting_grid(3);
    c.tray_selection(0);
    c.tray_selection(2);
    EXPECT_EQ(shown_ticks(*g, "TrayGrid", 3), (std::vector<int>{2}));
    c.Selecting_grid(5);
    c.Toy_function(1);
    c.Toy_function(2);
    EXPECT_EQ(shown_ticks(*g, "ToyGrid", 3), (std::vector<int>{2}));
    g->run_for(0.7);
    EXPECT_EQ(g->find("tray_with_order")->get<gb::Sprite>()->picture, "tray_2");
    EXPECT_EQ(g->find("tray_with_order/Glass")->get<gb::Sprite>()->picture, "glass_2");
    EXPECT_EQ(g->find("tray_with_order/Toy")->get<gb::Sprite>()->picture, "toy_2");
}

// The toy has no voice of its own: its first choice cheers with the glass's
// line; the glass's own first choice cheers again (each is due once).
TEST(Decoration, ToyFirstChoicePlaysTheGlassVoice) {
    DecorGame g;
    start(*g, "decoration_cake", mainMenuScript::kOrderMode);
    auto& c = controller(*g);
    c.Selecting_grid(5);
    c.Toy_function(0);
    g->frame();
    EXPECT_EQ(plays(*g, "decor_drink"), 1u);
    c.Toy_function(1);
    g->frame();
    EXPECT_EQ(plays(*g, "decor_drink"), 1u);
    c.Selecting_grid(4);
    c.Glass_Selectin(0);
    c.Glass_Selectin(1);
    g->frame();
    EXPECT_EQ(plays(*g, "decor_drink"), 2u);
}

// Menu mode rates on the 0 to 10 scale: two decimals, halves to even.
TEST(Decoration, MenuRating) {
    struct Case {
        float points;
        float rated;
        const char* shown;  // nullptr: no rating
    };
    for (const Case& c : {Case{1.0f, 10, "Rating/Excellent"}, Case{0.75f, 7.5f, "Rating/Excellent"},
                          Case{0.7f, 7, "Rating/Good"}, Case{0.45f, 4.5f, "Rating/Good"},
                          Case{0.4f, 4, "Rating/Fair"}, Case{0.0f, 0, nullptr}}) {
        DecorGame g;
        MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
        start(*g, "decoration_cake", mainMenuScript::kMenuMode);
        Menu_order_selection::Menu_order_points = c.points;
        controller(*g).judgeIng_scene();
        g->frame();
        EXPECT_NEAR(decoration_controler_script::menu_points, c.rated, 1e-4) << c.points;
        EXPECT_TRUE(g->find("Rating")) << c.points;
        for (const char* r : {"Rating/Excellent", "Rating/Good", "Rating/Fair"})
            EXPECT_EQ(g->find(r) != nullptr, c.shown && std::string(c.shown) == r) << c.points << " " << r;
    }
}

// Menu mode: the checks of the placed pieces against the chosen dish.
class MenuChecks : public ::testing::Test {
protected:
    DecorGame g;
    void SetUp() override {
        mainMenuScript::Mode = mainMenuScript::kMenuMode;
        ASSERT_TRUE(g->load("Selction"));
        g->frame();
        ASSERT_TRUE(Menu_order_selection::Ins);
    }
    menu_order& book() { return Menu_order_selection::Ins->MenuOrder; }
    void place(int topping) {
        controller(*g).Selecting_grid(0);
        controller(*g).item_selection(topping);
        tap_at(*g, "cake");
        g->frame();
    }
};

// A dish with a face whose list names one decoration: a wrong piece costs
// one step (not one per entry), a right one nothing, and nothing reads past the list.
TEST_F(MenuChecks, DishWithFaceChargesAWrongPieceOnce) {
    book().orders1[0].deco1 = {"topping_4"};
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = MenuSelection::kWithFace;
    start(*g, "decoration_cake", mainMenuScript::kMenuMode);
    place(4);
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    place(6);
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.95f, 1e-5);
    book().orders1[0].deco1 = {"topping_1", "topping_2", "topping_3"};
    place(0);
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.90f, 1e-5);
    EXPECT_FLOAT_EQ(g->find("Canvas/ScoreBar/Fill")->get<gb::UiImage>()->fill_amount,
                    Menu_order_selection::Menu_order_points);
}

// A dish without a face judges every piece, a sprinkle burst by its own name
// as soon as it is on the cake.
TEST_F(MenuChecks, DishWithoutFaceJudgesTheNewestPiece) {
    book().Orders[0].toppings = {"topping_1", "sprinkle_2"};
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
    start(*g, "decoration_cake", mainMenuScript::kMenuMode);
    place(1);
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    auto& c = controller(*g);
    c.Selecting_grid(2);
    c.Sprinkles_func(5);
    tap_at(*g, "DecorationController");
    g->frame();
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.95f, 1e-5) << "a sprinkle the dish has not";
    c.Sprinkles_func(2);
    tap_at(*g, "DecorationController");
    g->frame();
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.95f, 1e-5) << "the dish's own sprinkle";
}

// The menu's dishes list no sprinkle: shaking the sprinkler then costs nothing.
TEST_F(MenuChecks, DishThatAsksForNoSprinkleLetsBurstsBe) {
    book().Orders[0].toppings = {"topping_1"};
    MenuSelection::menu_value = 0;
    MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
    start(*g, "decoration_cake", mainMenuScript::kMenuMode);
    auto& c = controller(*g);
    c.Selecting_grid(2);
    for (int i = 0; i < 3; ++i) {
        c.Sprinkles_func(i);
        tap_at(*g, "DecorationController");
        g->frame();
    }
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    place(4);
    EXPECT_NEAR(Menu_order_selection::Menu_order_points, 0.95f, 1e-5) << "a topping the dish has not";
}

// The failed panel opens on the placement that uses the score up.
TEST_F(MenuChecks, FailedPanelAfterTheLastStep) {
    book().Orders[0].toppings = {"topping_1"};
    MenuSelection::chake_shap_cheak = MenuSelection::kWithoutFace;
    start(*g, "decoration_cake", mainMenuScript::kMenuMode);
    Menu_order_selection::Menu_order_points = 0.1f;
    place(3);
    EXPECT_TRUE(g->find("FailedPanel"));
    EXPECT_TRUE(g->find("FailedPanel/HomeButton")) << "a way home";
}

// Level 24 decorates after its face step: the face is drawn again, with the
// cream the child saw on the cake.
TEST(Decoration, LastLevelRedrawsTheFaceItMade) {
    DecorGame g;
    GameManager::Instance().levelNo = 24;
    setting_cake::cream_ok = true;
    setting_cake::cream_val = 3;
    setting_cake::eyes_ok = true;
    setting_cake::eyes_val = 2;
    start(*g, "decoration_cake", mainMenuScript::kFreeMode);
    gb::GameObject* cream = g->find("tray_with_order/CakeBase/Cream");
    ASSERT_NE(cream, nullptr);
    EXPECT_EQ(cream->get<gb::Sprite>()->picture, "cream_3");
    EXPECT_EQ(g->find("tray_with_order/CakeBase/Eyes")->get<gb::Sprite>()->picture, "eyes_2");
    EXPECT_EQ(g->find("tray_with_order/CakeBase/Ears"), nullptr);
    EXPECT_EQ(g->find("tray_with_order/CakeBase/CakeImage"), nullptr) << "the cream covers the bare cake";
}

// Other levels show the bare cake of the level's flavour, without a face.
TEST(Decoration, OtherLevelsShowTheBareCake) {
    DecorGame g;
    GameManager::Instance().levelNo = 2;
    cake_selection_script::cake_value = 1;
    setting_cake::eyes_ok = true;
    start(*g, "decoration_cake", mainMenuScript::kFreeMode);
    EXPECT_EQ(g->find("tray_with_order/CakeBase/Eyes"), nullptr);
    gb::GameObject* cake = g->find("tray_with_order/CakeBase/CakeImage");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->get<gb::Sprite>()->picture, "cream_1");
}

}  // namespace

// The toppings the first bite knocks off land in sight: none ends under the
// eat-again button that shows when the time is up.
TEST(Decoration, FallenToppingsLandClearOfTheEatAgainButton) {
    for (int seed : {3, 7, 11}) {
        SCOPED_TRACE(seed);
        DecorGame g;
        g->world().random().seed(static_cast<uint64_t>(seed));
        GameManager::Instance().levelNo = 2;
        cake_selection_script::cake_value = 2;
        start(*g, "decoration_cake", mainMenuScript::kFreeMode);
        decoration_controler_script& c = controller(*g);
        c.Selecting_grid(0);
        c.item_selection(0);
        tap_at(*g, "cake");
        g->frame();
        c.Selecting_grid(3);
        c.tray_selection(1);
        c.Selecting_grid(4);
        c.Glass_Selectin(0);
        g->run_for(0.6);
        c.judgeIng_scene();
        g->frame();
        ASSERT_TRUE(g->tap("Canvas/TapToEat"));
        ASSERT_TRUE(g->tap("tray_with_order/EatCake"));
        g->run_for(11);
        const gb::GameObject* button = g->find("Canvas/EatAgain");
        ASSERT_NE(button, nullptr);
        const auto* image = button->get<gb::UiImage>();
        ASSERT_NE(image, nullptr);
        const gb::Vec3 at = button->position();  // canvas pixels, 108 to a world unit
        int fallen = 0;
        g->world().visit_active([&](gb::GameObject& piece) {
            if (!piece.compare_tag("Finish")) return true;
            ++fallen;
            const gb::Vec3 p = piece.world_position() * 108.0f;
            const bool under = std::abs(p.x - at.x) < image->size.x / 2 && std::abs(p.y - at.y) < image->size.y / 2;
            EXPECT_FALSE(under) << piece.name() << " at " << p.x << "," << p.y;
            return true;
        });
        EXPECT_GT(fallen, 0);
    }
}
