#pragma once
// The menu orders, carried through a menu-mode play-through on the kept
// object "Menu_selection", and the menu-mode score. The dishes are scene
// data of "Selction" (a `menu_order` record); the recipe steps fill in the
// dish being made and compare it with the chosen one.
#include "orders/menu_order.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class Menu_order_selection : public gb::Script {
public:
    // The live menu orders; empty once "Menu_selection" is destroyed.
    static inline gb::Ref<Menu_order_selection> Ins;
    // The menu-mode score, 1 at the start of a menu game.
    static inline float Menu_order_points = 1.0f;

    menu_order MenuOrder;

    static void describe(gb::Describe<Menu_order_selection>& d) {
        d.field("MenuOrder", &Menu_order_selection::MenuOrder);
    }

    // A new menu game: full score.
    void on_start() override;
};
