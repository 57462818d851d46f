#pragma once
// The menu orders of menu mode: fixed dishes the child picks from the menu
// book, and the dish being made, which the recipe steps fill in and compare.
// Every value is the asset name of a picture, except `furite`, which is the
// name of the fruit picture the fruit panel uses.
#include <string>
#include <vector>

// A dish without face.
struct order {
    std::string cream;
    std::string furite;
    std::vector<std::string> toppings;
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
};

struct menu_order {
    std::vector<order> Orders;    // the dishes without face, in menu order
    std::vector<order1> orders1;  // the dishes with face, in menu order
    order orderCreating;          // the dish without face being made
    order1 order1Creating;        // the dish with face being made
};
