/*
 * Sets the cream scene's pictures from the flavour in cake_selection_script::cake_value, then
 * follows one of two paths. Outside menu mode on_start stores that flavour as the cream, brings
 * the bowl in and hides the grid. In menu mode the grid waits for CreamSelection, which records
 * the pick and starts put_grid_away; that swaps grid for bowl and asks wrong_cream whether to
 * offer Retray, which swaps them back.
 */
#include "kitchen/finish/creaming_cake_MN.h"

#include "kitchen/finish/finish_moves.h"
#include "kitchen/finish/menu_score_bar.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

bool menu_mode() {
    return mainMenuScript::Mode == mainMenuScript::kMenuMode;
}

void move_local(const gb::Ref<gb::GameObject>& obj, gb::Vec3 to, double seconds, gb::Ease ease) {
    if (gb::GameObject* o = obj.get()) gb::tween::move_local(*o, to, seconds).ease(ease);
}

}  // namespace

void creaming_cake_MN::on_start() {
    Inst = gb::Ref<creaming_cake_MN>(std::static_pointer_cast<creaming_cake_MN>(shared_from_this()));
    finish::set_active(retray, false);
    gb::World& w = world();
    w.input().multi_touch = false;
    cakeMainMenu::ShowLevelFunc(w);
    finish::show_score_bar(w, menu_mode(), Loading_bar, FillBar, star, hint_button);
    // The flavour the child picked, in every mode.
    const int f = cake_selection_script::cake_value;
    show_flavour(f);
    if (menu_mode()) return;  // the grid stays for the cream choice
    // Outside menu mode the cream is the flavour's own, and the later steps read it.
    cream_selection_value = f;
    move_local(bowl, kBowlIn, 1.5, gb::Ease::InBounce);
    finish::set_active(MainGrid, false);
}

void creaming_cake_MN::show_flavour(int f) {
    finish::set_picture(baked_cake, finish::pick(baked_cake_sprites, f));
    show_cream(f);
}

// Kept apart from show_flavour so that a colour picked on the grid changes the creamed cake, the
// knife and the cream but leaves the baked cake in its own flavour. One index serves all three
// lists, so they must keep the same order.
void creaming_cake_MN::show_cream(int i) {
    finish::set_picture(creemed_cake, finish::pick(creemed_cake_sprits, i));
    finish::set_picture(knif, finish::pick(knif_sprites, i));
    finish::set_picture(creem, finish::pick(careem_sprits, i));
}

void creaming_cake_MN::CreamSelection(int i) {
    if (menu_mode())
        if (Menu_order_selection* menu = Menu_order_selection::Ins.get()) {
            // The order keeps the pressed button's picture name, not the index, because
            // wrong_cream compares it with the cream of the dish. It has to be stored before
            // put_grid_away starts, which does that comparison after its delay.
            std::string picture = finish::pressed_button_picture(*this, "CreamSelection", i);
            if (MenuSelection::chake_shap_cheak == MenuSelection::kWithoutFace)
                menu->MenuOrder.orderCreating.cream = picture;
            else if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace)
                menu->MenuOrder.order1Creating.cream1 = picture;
        }
    finish::play(click_sound);
    cream_selection_value = i;
    show_cream(i);
    start_sequence(put_grid_away());
}

gb::Task creaming_cake_MN::put_grid_away() {
    co_await gb::wait(kChoiceDelay);
    move_local(MainGrid, kGridAway, 0.5, gb::Ease::InBounce);
    move_local(bowl, kBowlInAfterChoice, 0.5, gb::Ease::OutBounce);
    if (menu_mode()) finish::set_active(retray, wrong_cream());
}

// Puts back only the layout: the stored colour and the order's cream stay as they were until the
// next CreamSelection overwrites them.
void creaming_cake_MN::Retray() {
    finish::play(click_sound);
    move_local(MainGrid, kGridHome, 0.5, gb::Ease::OutBounce);
    move_local(bowl, kBowlAway, 1.5, gb::Ease::InBounce);
    finish::set_active(retray, false);
}

bool creaming_cake_MN::wrong_cream() {
    const Menu_order_selection* menu = Menu_order_selection::Ins.get();
    if (!menu_mode() || !menu || MenuSelection::menu_value < 0) return false;
    const menu_order& m = menu->MenuOrder;
    const auto dish = static_cast<size_t>(MenuSelection::menu_value);
    if (MenuSelection::chake_shap_cheak == MenuSelection::kWithoutFace)
        return dish < m.Orders.size() && m.Orders[dish].cream != m.orderCreating.cream;
    if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace)
        return dish < m.orders1.size() && m.orders1[dish].cream1 != m.order1Creating.cream1;
    return false;
}
