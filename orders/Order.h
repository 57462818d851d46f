#pragma once
// One creature cake as names: the customer's order, or the cake being made.
// Every value is the asset name of a picture, except toppings[4], which is
// the name of the sprinkle object (the judge matches it against the names of
// the sprinkle copies on the cake).
#include <string>
#include <vector>

#include "platform/engine/describe.h"

struct Order {
    // toppings[0..3] are the four toppings, toppings[4] the sprinkle.
    static constexpr size_t kToppingSlots = 4;
    static constexpr size_t kSprinkleSlot = 4;

    std::string CreamColor;
    std::vector<std::string> toppings;
    std::string eyes;
    std::string pow;  // paws
    std::string ear;
    std::string horns;
    std::string mouth;
    std::string pattren;

    static void describe(gb::Records<Order>& d) {
        d.field("CreamColor", &Order::CreamColor)
            .field("toppings", &Order::toppings)
            .field("eyes", &Order::eyes)
            .field("pow", &Order::pow)
            .field("ear", &Order::ear)
            .field("horns", &Order::horns)
            .field("mouth", &Order::mouth)
            .field("pattren", &Order::pattren);
    }
};
