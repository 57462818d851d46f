#pragma once
// The dishes of menu mode: fixed orders the child picks from the menu book
// (scene data of "Selction"), and the dish being made, which the recipe steps
// fill in and compare with the chosen dish as they go. Values are asset names
// of pictures; `furite` is the name of the fruit picture of the fruit panel.
#include <string>
#include <vector>

#include "platform/engine/describe.h"

// A dish without face.
struct order {
    std::string cream;
    std::string furite;
    std::vector<std::string> toppings;

    static void describe(gb::Records<order>& d) {
        d.field("cream", &order::cream).field("furite", &order::furite).field("toppings", &order::toppings);
    }
};

// A dish with face.
struct order1 {
    std::string ear;
    std::string eyes;
    std::string moutn;
    std::string pattren;
    std::string cream;
    std::string furite;
    std::string cream1;
    std::vector<std::string> deco1;

    static void describe(gb::Records<order1>& d) {
        d.field("ear", &order1::ear)
            .field("eyes", &order1::eyes)
            .field("moutn", &order1::moutn)
            .field("pattren", &order1::pattren)
            .field("cream", &order1::cream)
            .field("furite", &order1::furite)
            .field("cream1", &order1::cream1)
            .field("deco1", &order1::deco1);
    }
};

struct menu_order {
    std::vector<order> Orders;    // the dishes without face, in menu order
    std::vector<order1> orders1;  // the dishes with face, in menu order
    order orderCreating;          // the dish without face being made
    order1 order1Creating;        // the dish with face being made

    static void describe(gb::Records<menu_order>& d) {
        d.field("Orders", &menu_order::Orders)
            .field("orders1", &menu_order::orders1)
            .field("orderCreating", &menu_order::orderCreating)
            .field("order1Creating", &menu_order::order1Creating);
    }
};
