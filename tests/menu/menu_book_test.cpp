// The menu book of menu mode ("Selction"): the menu orders it carries, the
// dish choice and the page turning.
#include <gtest/gtest.h>

#include <string>

#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/Selected_Scene.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/visuals.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;

// Sets the mode before the load, the order the main menu keeps too. It returns void because
// ASSERT_TRUE can only stand in a function without a result.
void open_book(MenuGame& g) {
    mainMenuScript::Mode = mainMenuScript::kMenuMode;
    ASSERT_TRUE(g->load("Selction")) << g->world().scenes().last_error();
    g->frame();
}

// A picture on the book, on a shown page or a hidden one.
std::string picture(MenuGame& g, const std::string& path) {
    // Uses find_child from the canvas because find sees active objects only, and the face pages
    // are hidden when the book opens. A wrong path comes back inside the marker text.
    gb::GameObject* o = g->find("Canvas")->find_child(path);
    auto* image = o ? o->get<gb::UiImage>() : nullptr;
    return image ? image->picture : "<none: " + path + ">";
}

TEST(MenuBook, EveryVisitStartsANewMenuGameWithFullScore) {
    MenuGame g;
    // A score left over from an earlier game; opening the book has to raise it to 1.0 again.
    Menu_order_selection::Menu_order_points = 0.3f;
    open_book(g);
    EXPECT_FLOAT_EQ(Menu_order_selection::Menu_order_points, 1.0f);
    ASSERT_TRUE(Menu_order_selection::Ins);
    EXPECT_EQ(&Menu_order_selection::Ins->game_object(), g->find("Menu_selection"));
    // The order object has to survive the change to the recipe scenes, so it is marked to be kept
    // across loads.
    EXPECT_TRUE(g->find("Menu_selection")->kept_across_loads());
    EXPECT_EQ(MenuSelection::inst.get(), g->script<MenuSelection>("MenuDirector"));
    EXPECT_EQ(g->ads().count("show_banner"), 2);  // the dish choice and the book
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

// The book's pictures and the orders the recipe steps check are the same dishes.
TEST(MenuBook, BookShowsTheDishesOfTheMenuOrders) {
    MenuGame g;
    open_book(g);
    const menu_order& menu = Menu_order_selection::Ins->MenuOrder;
    const auto& choice = *g->script<MenuSelection>("MenuDirector");
    // These sizes guard the loops below, which use one index for the orders and for the book's
    // picture lists.
    ASSERT_EQ(menu.Orders.size(), 4u);
    ASSERT_EQ(menu.orders1.size(), 4u);
    ASSERT_EQ(choice.Cake_without_shap.size(), menu.Orders.size());
    ASSERT_EQ(choice.Cake_with_shap.size(), menu.orders1.size());
    for (size_t k = 0; k < menu.Orders.size(); ++k) {
        SCOPED_TRACE("plain dish " + std::to_string(k + 1));
        const order& o = menu.Orders[k];
        // Dish objects are numbered from 1 and orders from 0, so Orders[0] is compared with
        // PlainDish1.
        EXPECT_EQ(picture(g, "Book/RightPlain/PlainDish" + std::to_string(k + 1) + "/Cake"), o.cream);
        EXPECT_EQ(choice.Cake_without_shap[k].name, o.cream);
        EXPECT_FALSE(o.furite.empty());
        EXPECT_EQ(o.toppings.size(), 3u);
    }
    // The page of each face dish by index: the first two are on the left page, the last two on the
    // right.
    const char* pages[] = {"LeftFaces", "LeftFaces", "RightFaces", "RightFaces"};
    for (size_t k = 0; k < menu.orders1.size(); ++k) {
        SCOPED_TRACE("face dish " + std::to_string(k + 1));
        const order1& o = menu.orders1[k];
        std::string dish = std::string("Book/") + pages[k] + "/FaceDish" + std::to_string(k + 1) + "/";
        EXPECT_EQ(picture(g, dish + "Cake"), o.cream);
        // Each part of the face is compared on its own, so a failure names the picture that
        // differs from the order.
        EXPECT_EQ(picture(g, dish + "Ears"), o.ear);
        EXPECT_EQ(picture(g, dish + "Eyes"), o.eyes);
        EXPECT_EQ(picture(g, dish + "Mouth"), o.moutn);
        EXPECT_EQ(picture(g, dish + "Pattern"), o.pattren);
        EXPECT_EQ(choice.Cake_with_shap[k].name, o.cream);
        // The cream is held in two fields of a face order, and they must agree.
        EXPECT_EQ(o.cream1, o.cream);
        EXPECT_EQ(o.deco1.size(), 2u);
    }
}

TEST(MenuBook, ChoosingADishRemembersItAndStartsTheCake) {
    struct Case {
        bool turn_page;
        const char* button;
        int value;
        int kind;
    };
    // The value counts from 0 within its own kind, so PlainDish2 gives 1 and FaceDish1 gives 0.
    // Only the kind tells a plain dish from a face dish with the same value.
    const Case cases[] = {{false, "PlainDish2", 1, MenuSelection::kWithoutFace},
                          {false, "PlainDish4", 3, MenuSelection::kWithoutFace},
                          {true, "FaceDish1", 0, MenuSelection::kWithFace},
                          {true, "FaceDish3", 2, MenuSelection::kWithFace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        MenuGame g;
        // The fourth dishes carry coin locks; here they were bought before.
        g->store().set_int("CoinLockPlainDish4", 1);
        g->store().set_int("CoinLockFaceDish4", 1);
        open_book(g);
        if (c.turn_page) {
            ASSERT_TRUE(g->tap("NextButton"));
            // The face dishes are on the second pair of pages, and the wait of 1.1 seconds
            // outlasts the turn, which is over by 0.95.
            g->run_for(1.1);
        }
        ASSERT_TRUE(g->tap(c.button));
        EXPECT_EQ(MenuSelection::menu_value, c.value);
        EXPECT_EQ(MenuSelection::chake_shap_cheak, c.kind);
        const auto& choice = *g->script<MenuSelection>("MenuDirector");
        // The same value points into a different list for each kind, so the expected hint picture
        // has to follow the kind.
        const auto& pictures =
            c.kind == MenuSelection::kWithFace ? choice.Cake_with_shap : choice.Cake_without_shap;
        auto* hint = g->find("Menu_selection/Hint")->get<gb::UiImage>();
        // The hint is checked before the next frame, because that frame asks for the cake scene.
        EXPECT_TRUE(hint->enabled());
        EXPECT_EQ(hint->picture, pictures[static_cast<size_t>(c.value)].name);
        g->frame();
        EXPECT_TRUE(g.requested("Cake_selection"));
        EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
    }
}

TEST(MenuBook, ARewardedDishGoesTheSameWay) {
    MenuGame g;
    open_book(g);
    auto& choice = *g->script<MenuSelection>("MenuDirector");
    // The first argument picks the kind, 1 for plain and 2 for face, and the second is the dish
    // counted from 1. So (1, 3) gives the value 2.
    choice.RewardUserNow(1, 3);
    EXPECT_EQ(MenuSelection::chake_shap_cheak, MenuSelection::kWithoutFace);
    EXPECT_EQ(MenuSelection::menu_value, 2);
    // Called on the same script without a reset, so the second reward must replace both values of
    // the first.
    choice.RewardUserNow(2, 4);
    EXPECT_EQ(MenuSelection::chake_shap_cheak, MenuSelection::kWithFace);
    EXPECT_EQ(MenuSelection::menu_value, 3);
}

TEST(MenuBook, PagesTurnForwardAndBack) {
    MenuGame g;
    open_book(g);
    // Taken through the canvas because the leaf is hidden at first. The pointer is kept to read
    // the scale after the turn, when the leaf is hidden again.
    gb::GameObject* leaf = g->find("Canvas")->find_child("Book/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->active_self());  // hidden until it turns
    // One digit per page in the order of the list, 1 for shown. "10100" is the intro on the left
    // with the plain dishes on the right.
    auto pages = [&] {
        std::string s;
        for (const char* p : {"LeftIntro", "LeftFaces", "RightPlain", "RightBlank", "RightFaces"})
            s += g.shown(p) ? "1" : "0";
        return s;
    };
    auto buttons = [&] {
        return std::string(g.shown("NextButton") ? "N" : "-") + (g.shown("PrevButton") ? "P" : "-");
    };
    EXPECT_EQ(pages(), "10100");
    EXPECT_EQ(buttons(), "N-");

    struct Step {
        double after;  // seconds after the tap
        const char* pages;
        bool leaf;
    };
    // The steps come as a reference to an array of exactly three, so a table with a missing step
    // does not compile.
    auto check_turn = [&](const char* button, float to_scale, const Step(&steps)[3],
                          const char* after_buttons) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(g->tap(button));
        const double t0 = g->world().time();
        // The buttons have to swap at the tap itself, before the leaf has moved.
        EXPECT_EQ(buttons(), after_buttons);
        for (const auto& s : steps) {
            // Each wait aims at a time counted from the tap, so the three samples do not drift.
            g->run_until([&] { return g->world().time() >= t0 + s.after; }, 2.0);
            EXPECT_EQ(pages(), s.pages) << s.after << " s";
            EXPECT_EQ(g.shown("Leaf"), s.leaf) << s.after << " s";
        }
        g->run_for(0.3);
        // The leaf ends mirrored, with x at -1, after a forward turn and back at 1 after a
        // backward one.
        EXPECT_FLOAT_EQ(leaf->scale().x, to_scale);
    };
    // The right page changes first, while the leaf is still up; the left page follows by the time
    // the leaf is hidden.
    const Step forward[3] = {{0.2, "10100", true}, {0.45, "10001", true}, {0.95, "01001", false}};
    check_turn("NextButton", -1, forward, "-P");
    // Going back, the left page is hidden first, so at 0.45 only the right faces show. The intro
    // and the plain dishes are both there at the end.
    const Step back[3] = {{0.2, "01001", true}, {0.45, "00001", true}, {0.95, "10100", false}};
    check_turn("PrevButton", 1, back, "N-");
}

// Previous tapped while the leaf still turns after next (or the reverse)
// used to run both turns at once and leave two left pages with live dishes.
TEST(MenuBook, ATurnRunsToItsEndBeforeTheNextOne) {
    struct Case {
        double gap;  // seconds between the two taps
        const char* pages;
    };
    // A tap at 0.1, 0.4 or 0.79 seconds falls into the running turn and is ignored, so the faces
    // stay. At 1.05 the turn is over and the book goes back to the intro.
    const Case cases[] = {{0.1, "01001"}, {0.4, "01001"}, {0.79, "01001"}, {1.05, "10100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        MenuGame g;
        open_book(g);
        ASSERT_TRUE(g->tap("NextButton"));
        const double t0 = g->world().time();
        g->run_until([&] { return g->world().time() >= t0 + c.gap; }, 2.0);
        // The tap still has to land during the turn; it is the page turning that must ignore it,
        // not the button that must refuse it.
        ASSERT_TRUE(g->tap("PrevButton"));
        // Long enough for a second turn to finish too, so the pages are compared at rest.
        g->run_for(2.0);
        std::string pages;
        for (const char* p : {"LeftIntro", "LeftFaces", "RightPlain", "RightBlank", "RightFaces"})
            pages += g.shown(p) ? "1" : "0";
        EXPECT_EQ(pages, c.pages);
        // The two results add up as numbers: 2 would mean overlapping left pages and 0 an empty
        // side.
        EXPECT_EQ(g.shown("LeftIntro") + g.shown("LeftFaces"), 1) << "one left page";
        EXPECT_FALSE(g.shown("Leaf"));
        // The button that is shown turns the page that is shown.
        EXPECT_EQ(g.shown("NextButton"), g.shown("LeftIntro"));
        EXPECT_EQ(g.shown("PrevButton"), g.shown("LeftFaces"));
    }
}

}  // namespace
