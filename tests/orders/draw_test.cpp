/*
 * Draws random orders on the card of the real order scene and checks the range of each draw, the
 * copies on the hint panel and the note, and the record kept by the order controller. The scene
 * makes a first draw as it starts, which the fixture asserts, and the tests then redraw through
 * draw_order. The feature table and the comparisons come from order_expect.h.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "orders/OrderControler.h"
#include "tests/orders/order_expect.h"
#include "tests/orders/orders_game.h"

namespace {

using namespace orders_test;

class OrderDraw : public ::testing::Test {
protected:
    void SetUp() override {
        reset_statics();
        ASSERT_TRUE(g.load("orderScene")) << g.world().scenes().last_error();
        g.frame();  // the scene starts
        card = g.script<Card>("Canvas/OrderCard");
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->drawn());
    }
    void TearDown() override { reset_statics(); }

    gb::Game g{options()};
    Card* card = nullptr;
};

TEST_F(OrderDraw, EveryIndexOfEachRangeOccursAndNoOther) {
    std::map<std::string, std::set<std::string>> seen;
    std::set<int> sprinkles;
    // The longest list has 10 pictures. With equal chances, one given picture stays out of 600
    // draws with probability 0.9^600, about 4e-28, so a missing picture means a wrong range.
    for (int draw = 0; draw < 600; ++draw) {
        card->draw_order();
        for (const auto& f : kFeatures) seen[f.name].insert(picture(*card, f.card));
        sprinkles.insert(shown_index(card->Sprinkles));
    }
    for (const auto& f : kFeatures) {
        const auto& list = card->*f.list;
        ASSERT_EQ(list.size(), static_cast<size_t>(f.count)) << f.name;
        std::set<std::string> all;
        for (const auto& p : list) all.insert(p.name);
        // Pictures are compared by name, so two equal names in a list would hide an index that is
        // not drawn.
        ASSERT_EQ(all.size(), list.size()) << f.name << ": the list repeats a picture";
        EXPECT_EQ(seen[f.name], all) << f.name;
    }
    // shown_index gives -1 for no sprinkle and -2 for several, so either case would add a foreign
    // member and fail here too.
    EXPECT_EQ(sprinkles, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(OrderDraw, CardHintPanelAndNoteShowTheSameOrder) {
    for (int draw = 0; draw < 60; ++draw) {
        card->draw_order();
        for (const auto& f : kFeatures) {
            const std::string shown = picture(*card, f.card);
            EXPECT_EQ(picture(*card, f.hint), shown) << f.name << " on the hint panel, draw " << draw;
            EXPECT_EQ(picture(*card, f.note), shown) << f.name << " on the note, draw " << draw;
        }
        const int p = shown_index(card->Sprinkles);
        // Must stop the test on a negative index, because the cast to size_t below would turn -1
        // into a huge one.
        ASSERT_GE(p, 0) << "draw " << draw;
        EXPECT_EQ(card->active_sprinkle.get(), card->Sprinkles[static_cast<size_t>(p)].get());
        EXPECT_EQ(shown_index(card->Sprinkles_hint), p) << "draw " << draw;
        EXPECT_EQ(shown_index(card->sprinkes_write), p) << "draw " << draw;
    }
}

TEST_F(OrderDraw, ARepeatedToppingIsRecordedTwice) {
    auto toppings = [&] {
        return std::vector<std::string>{picture(*card, &Card::topp1), picture(*card, &Card::topp2),
                                        picture(*card, &Card::topp3), picture(*card, &Card::topp4)};
    };
    // Takes the list by value, since sorting brings equal names together but would lose the slot
    // order.
    auto repeated = [](std::vector<std::string> t) {
        std::sort(t.begin(), t.end());
        return std::adjacent_find(t.begin(), t.end()) != t.end();
    };
    int draws = 0;
    while (!repeated(toppings()) && draws++ < 100) card->draw_order();
    const std::vector<std::string> shown = toppings();
    ASSERT_TRUE(repeated(shown)) << "no draw repeated a topping";

    OrderControler* controller = OrderControler::inst.get();
    ASSERT_NE(controller, nullptr);
    const Order& o = controller->order();
    expect_record_shows_card(o, *card);
    // Only the first four slots are counted, because slot 4 holds the sprinkle's name. If the card
    // shows A, B, A, C, the record must hold A twice.
    for (const auto& name : shown)
        EXPECT_EQ(std::count(o.toppings.begin(), o.toppings.begin() + 4, name),
                  std::count(shown.begin(), shown.end(), name))
            << name;
}

}  // namespace
