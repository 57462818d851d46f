/*
 * Starting the script publishes it through Ins and refills the score.
 */
#include "menus/Menu_order_selection.h"

void Menu_order_selection::on_start() {
    Ins = gb::Ref<Menu_order_selection>(std::static_pointer_cast<Menu_order_selection>(shared_from_this()));
    Menu_order_points = 1.0f;
}
