/*
 * Checks the scoring function by itself, with plain values and no running game. It takes the
 * order, the made cake, the placed pieces and a flag passed by reference that says whether the
 * sprinkle point can still be earned. The helpers vary one base order and build piece lists, so a
 * table row shows just what differs from a perfect cake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/order_check.h"

namespace {

// The four toppings come first and the sprinkle last, the layout the order lists use.
Order ordered() {
    Order o;
    o.CreamColor = "cream_2";
    o.toppings = {"topping_0", "topping_3", "topping_5", "topping_6", "sprinkle_4"};
    o.ear = "ear_1";
    o.eyes = "eyes_2";
    o.horns = "horns_0";
    o.mouth = "mouth_3";
    o.pattren = "pattern_1";
    o.pow = "paw_4";
    return o;
}

// A topping is recognised by its picture, whereas a sprinkle has an empty picture and is known by
// its name without the "(Clone)" ending.
PlacedPiece topping(std::string picture) {
    return {true, true, picture, picture + "(Clone)"};
}
PlacedPiece sprinkle(std::string kind) {
    return {true, false, "", kind + "(Clone)"};
}
// Works on a copy and keeps picture and name, so the missing existence is the one reason the piece
// does not score.
PlacedPiece gone(PlacedPiece p) {
    p.exists = false;
    return p;
}

struct Case {
    const char* name;
    Order order;
    Order made;
    std::vector<PlacedPiece> pieces;
    float points;
    bool sprinkle_left;
};

Order with_toppings(std::vector<std::string> t) {
    Order o = ordered();
    o.toppings = std::move(t);
    return o;
}
// Spoils the first features in the array's sequence and leaves the toppings alone. The argument
// may be at most 7.
Order face_off(int wrong) {
    Order m = ordered();
    std::string Order::*f[] = {&Order::CreamColor, &Order::ear,     &Order::eyes, &Order::horns,
                               &Order::mouth,      &Order::pattren, &Order::pow};
    for (int i = 0; i < wrong; ++i) m.*f[i] = "other";
    return m;
}

const std::vector<PlacedPiece> kAllFour = {topping("topping_0"), topping("topping_3"), topping("topping_5"),
                                           topping("topping_6")};

// Keeps the pieces in the sequence given, so a sprinkle can be tested both before and after the
// toppings.
std::vector<PlacedPiece> plus(std::vector<PlacedPiece> a, std::vector<PlacedPiece> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(OrderCheck, PointsOfKnownCakes) {
    // Scoring goes by the entries of the order, not by the pieces. Two topping_2 entries with one
    // piece earn 0.5 twice, while one topping_0 entry with two pieces earns 0.5 once: 7.5. If the
    // order's last entry is a topping, as in the final row, that entry still scores and a sprinkle
    // on the cake earns nothing.
    const Case cases[] = {
        {"perfect cake", ordered(), ordered(), plus(kAllFour, {sprinkle("sprinkle_4")}), 10, false},
        {"sprinkle placed first", ordered(), ordered(), plus({sprinkle("sprinkle_4")}, kAllFour), 10, false},
        {"without the sprinkle", ordered(), ordered(), kAllFour, 9, true},
        {"no pieces", ordered(), ordered(), {}, 7, true},
        {"no pieces, two features off", ordered(), face_off(2), {}, 5, true},
        {"nothing matches", ordered(), face_off(7), {topping("topping_1"), sprinkle("sprinkle_0")}, 0, true},
        {"a duplicated order topping with one piece scores twice",
         with_toppings({"topping_2", "topping_2", "topping_5", "topping_6", "sprinkle_4"}), ordered(),
         {topping("topping_2")}, 7 + 0.5f + 0.5f, true},
        {"two sprinkles score once", ordered(), ordered(),
         {sprinkle("sprinkle_4"), sprinkle("sprinkle_4")}, 8, false},
        {"a topping twice on the cake scores its entry once", ordered(), ordered(),
         {topping("topping_0"), topping("topping_0")}, 7.5f, true},
        {"the wrong sprinkle kind", ordered(), ordered(), plus(kAllFour, {sprinkle("sprinkle_3")}), 9, true},
        {"removed pieces are skipped", ordered(), ordered(),
         {gone(topping("topping_0")), gone(sprinkle("sprinkle_4")), topping("topping_3")}, 7.5f, true},
        {"only removed pieces", ordered(), ordered(), {gone(topping("topping_0"))}, 7, true},
        {"two empty features match", with_toppings({}), [] {
             Order m = ordered();
             m.toppings = {};
             return m;
         }(), {}, 7, true},
        {"an order without a sprinkle entry", with_toppings({"topping_0"}), ordered(),
         {topping("topping_0"), sprinkle("sprinkle_4")}, 7.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each row, because the call clears it when the sprinkle scores and a
        // cleared flag would cost the next row its point.
        bool sprinkle_point = true;
        EXPECT_FLOAT_EQ(order_points(c.order, c.made, c.pieces, sprinkle_point), c.points);
        EXPECT_EQ(sprinkle_point, c.sprinkle_left);
    }
}

TEST(OrderCheck, ASprinkleAlreadyScoredForThisOrderScoresNoMore) {
    // The flag is already used up, so a perfect cake gets 7 + 4 × 0.5 = 9 instead of 10.
    bool sprinkle_point = false;
    EXPECT_FLOAT_EQ(order_points(ordered(), ordered(), plus(kAllFour, {sprinkle("sprinkle_4")}), sprinkle_point),
                    9);
}

}  // namespace
