#pragma once
// The menu orders, carried through a menu-mode play-through on the kept
// object "Menu_selection", and the menu-mode score.
//
// The dishes are scene data, one list per field of the records: entry k of
// every "Orders_*" list describes plain dish k, entry k of every "orders1_*"
// list face dish k. A list of pictures inside one dish (toppings, deco1) is
// written as one string of asset names separated by commas.
#include <string>
#include <vector>

#include "menus/menu_order.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class Menu_order_selection : public gb::Script {
public:
    // The live menu orders; empty once "Menu_selection" is destroyed.
    static inline gb::Ref<Menu_order_selection> Ins;
    // The menu-mode score, 1 at the start of a menu game.
    static inline float Menu_order_points = 1.0f;

    menu_order MenuOrder;

    // Scene data of the dishes (read into MenuOrder when the object is created).
    std::vector<std::string> Orders_cream;
    std::vector<std::string> Orders_furite;
    std::vector<std::string> Orders_toppings;
    std::vector<std::string> orders1_ear;
    std::vector<std::string> orders1_eyes;
    std::vector<std::string> orders1_moutn;
    std::vector<std::string> orders1_pattren;
    std::vector<std::string> orders1_cream;
    std::vector<std::string> orders1_furite;
    std::vector<std::string> orders1_cream1;
    std::vector<std::string> orders1_deco1;

    static void describe(gb::Describe<Menu_order_selection>& d) {
        d.field("Orders_cream", &Menu_order_selection::Orders_cream)
            .field("Orders_furite", &Menu_order_selection::Orders_furite)
            .field("Orders_toppings", &Menu_order_selection::Orders_toppings)
            .field("orders1_ear", &Menu_order_selection::orders1_ear)
            .field("orders1_eyes", &Menu_order_selection::orders1_eyes)
            .field("orders1_moutn", &Menu_order_selection::orders1_moutn)
            .field("orders1_pattren", &Menu_order_selection::orders1_pattren)
            .field("orders1_cream", &Menu_order_selection::orders1_cream)
            .field("orders1_furite", &Menu_order_selection::orders1_furite)
            .field("orders1_cream1", &Menu_order_selection::orders1_cream1)
            .field("orders1_deco1", &Menu_order_selection::orders1_deco1);
    }

    // Builds MenuOrder from the dish lists; lists of unequal length are an error.
    void on_created() override;
    // A new menu game: full score.
    void on_start() override;

    // "a,b,c" -> {"a", "b", "c"}; spaces around names are dropped, "" gives none.
    static std::vector<std::string> split_names(const std::string& list);
};
