/*
 * Loads a fixture scene whose data fills a menu_order and checks that lists, nested records and
 * single names arrive in the right fields. A small script declared here carries the menu_order, so
 * the test needs no menu logic.
 */
#include <gtest/gtest.h>

#include "app/game_scripts.h"
#include "orders/menu_order.h"
#include "platform/engine/registry.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;

// Holds the menu dishes the way the menu-selection script does.
struct MenuBook : gb::Script {
    menu_order MenuOrder;
    // Ties the name used in the scene data to the member; the loader fills the field through this
    // entry.
    static void describe(gb::Describe<MenuBook>& d) { d.field("MenuOrder", &MenuBook::MenuOrder); }
};

TEST(MenuOrderRecords, TheDishesOfTheMenuAreReadFromSceneData) {
    gb::Game::Options o = options(kFixtures);
    // Registers the game's scripts as well as MenuBook, so the scene may use both.
    o.register_scripts = [](gb::ScriptRegistry& r) {
        register_game_scripts(r);
        r.add<MenuBook>("MenuBook");
    };
    gb::Game g(o);
    ASSERT_TRUE(g.load("menu_dishes")) << g.world().scenes().last_error();
    const menu_order& m = g.script<MenuBook>("Menu_selection")->MenuOrder;

    // The size is asserted first because the lines below index the list directly.
    ASSERT_EQ(m.Orders.size(), 4u);
    EXPECT_EQ(m.Orders[1].cream, "cream_1");
    EXPECT_EQ(m.Orders[1].furite, "fruit_0");
    // topping_3 stands twice on purpose: order and repeats must both survive the load.
    EXPECT_EQ(m.Orders[1].toppings, (std::vector<std::string>{"topping_3", "topping_5", "topping_3"}));

    ASSERT_EQ(m.orders1.size(), 4u);
    const order1& face = m.orders1[3];
    EXPECT_EQ(face.ear, "ear_7");
    EXPECT_EQ(face.eyes, "eyes_5");
    EXPECT_EQ(face.moutn, "mouth_5");
    EXPECT_EQ(face.pattren, "pattern_4");
    EXPECT_EQ(face.cream, "cream_3");
    EXPECT_EQ(face.furite, "fruit_2");
    EXPECT_EQ(face.cream1, "cream_3");
    EXPECT_EQ(face.deco1, (std::vector<std::string>{"topping_0", "topping_4"}));

    // The dishes being made start empty unless the data says otherwise.
    EXPECT_TRUE(m.orderCreating.cream.empty());
    EXPECT_EQ(m.order1Creating.cream, "cream_2");
    EXPECT_TRUE(m.order1Creating.deco1.empty());
}

}  // namespace
