/*
 * Makes the order scripts known to the engine's registry by name, then four static counters and
 * scores as "Class.member". Scripts are added as types and statics by address, so the registry is
 * given the variables themselves and not their values at this moment.
 */
#include "orders/register.h"

#include "orders/Eating_Scripts.h"
#include "orders/Hint_button_script.h"
#include "orders/Hint_menu.h"
#include "orders/JudgeScene.h"
#include "orders/OrderControler.h"
#include "orders/Star_Controller.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/Wating_for_hint_script.h"
#include "orders/hint_off.h"
#include "orders/hint_script.h"
#include "orders/falling_piece.h"
#include "orders/flying_star.h"
#include "orders/random_orderGenrated.h"
#include "orders/star_gotopos.h"
#include "orders/star_random_spawn.h"
#include "platform/engine/registry.h"

void register_orders_scripts(gb::ScriptRegistry& r) {
    // The text repeats the class name letter for letter, odd spellings included. The compiler does
    // not compare the two, so renaming a class leaves its string unchanged.
    r.add<random_orderGenrated>("random_orderGenrated");
    r.add<OrderControler>("OrderControler");
    r.add<JudgeScene>("JudgeScene");
    r.add<Star_Controller>("Star_Controller");
    r.add<Wating_for_hint_order>("Wating_for_hint_order");
    r.add<Wating_for_hint_script>("Wating_for_hint_script");
    r.add<hint_script>("hint_script");
    r.add<hint_off>("hint_off");
    r.add<Hint_button_script>("Hint_button_script");
    r.add<Hint_menu>("Hint_menu");
    r.add<Eating_Scripts>("Eating_Scripts");
    r.add<falling_piece>("falling_piece");
    r.add<star_gotopos>("star_gotopos");
    r.add<star_random_spawn>("star_random_spawn");
    r.add<flying_star>("flying_star");

    // These must stay static members: the address of an ordinary member would be a pointer to
    // member, not to a variable.
    r.add_static("Wating_for_hint_order.popup_value_ORDER", &Wating_for_hint_order::popup_value_ORDER);
    r.add_static("Wating_for_hint_script.popup_value", &Wating_for_hint_script::popup_value);
    r.add_static("star_gotopos.counter", &star_gotopos::counter);
    r.add_static("JudgeScene.judged_points", &JudgeScene::judged_points);
}
