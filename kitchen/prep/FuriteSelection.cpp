/*
 * Takes one fruit by overlap and scores it against the ordered dish. After arm, the first known
 * fruit to touch the plate sets Furite_no and chosen_, which the mixing controller reads back in
 * Next_furite_plate. Reset undoes the choice, and Fruite_funcion compares the recorded picture
 * with the dish's and takes points off when they differ. Furite_no is static and outlives the
 * panel, so on_start has to clear it.
 */
#include "kitchen/prep/FuriteSelection.h"

#include <algorithm>
#include <iterator>

#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "menus/menu_click.h"
#include "platform/engine/animation.h"
#include "platform/engine/tween.h"

namespace {

// Gives the position in kFruitNames, so "fruite3" becomes 2; -1 means the object is not a fruit.
int fruit_index(const std::string& name) {
    for (size_t i = 0; i < std::size(FuriteSelection::kFruitNames); ++i)
        if (name == FuriteSelection::kFruitNames[i]) return static_cast<int>(i);
    return -1;
}

// A UI image wins over a sprite; an object with neither gives an empty name.
std::string picture_of(const gb::GameObject& obj) {
    if (const auto* im = obj.get<gb::UiImage>()) return im->picture;
    if (const auto* sp = obj.get<gb::Sprite>()) return sp->picture;
    return {};
}

// An index outside the list gives nullptr, which menu_fruits reports as having no dish to compare
// with.
template <class List>
const std::string* dish_fruit(const List& dishes, int index) {
    if (index < 0 || static_cast<size_t>(index) >= dishes.size()) return nullptr;
    return &dishes[static_cast<size_t>(index)].furite;
}

}  // namespace

void FuriteSelection::on_start() {
    isok = false;
    trigger_Cheak = false;
    chosen_ = false;
    inst = gb::Ref<FuriteSelection>(std::static_pointer_cast<FuriteSelection>(shared_from_this()));
    Furite_no = 0;
}

void FuriteSelection::on_destroyed() {
    // A newer panel may have taken inst already, so a panel clears it only while it is the one
    // referred to.
    if (inst.get() == this) inst.reset();
}

// Both pointers lead into the live menu orders, so use them at once and do not keep them. On
// false, made may already be set and must be ignored.
bool FuriteSelection::menu_fruits(std::string*& made, const std::string*& wanted) const {
    if (mainMenuScript::Mode != mainMenuScript::kMenuMode) return false;
    Menu_order_selection* menu = Menu_order_selection::Ins.get();
    if (!menu) return false;
    menu_order& orders = menu->MenuOrder;
    if (MenuSelection::chake_shap_cheak == MenuSelection::kWithoutFace) {
        made = &orders.orderCreating.furite;
        wanted = dish_fruit(orders.Orders, MenuSelection::menu_value);
    } else if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace) {
        made = &orders.order1Creating.furite;
        wanted = dish_fruit(orders.orders1, MenuSelection::menu_value);
    } else {
        return false;
    }
    return wanted != nullptr;
}

void FuriteSelection::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!isok) return;
    cake_Controler_MN* controller = cake_Controler_MN::Instance.get();
    // This comes before the fruit check, so while armed any overlap shows the hand, even after a
    // fruit was chosen.
    if (controller) {
        kitchen::enable_animation(controller->hand_palte);
        if (gb::GameObject* h = controller->hand_palte.get()) kitchen::show_picture(*h, true);
    }
    const int index = fruit_index(other.name());
    if (index < 0 || chosen_) return;

    // Both must be set before Next_furite_plate below, which in menu mode returns early without a
    // choice and otherwise shows picture Furite_no.
    Furite_no = index;
    chosen_ = true;
    // Every fruit loses its drag script, not just the dropped one, so the others stay put until
    // Reset gives the scripts back.
    for (auto& fruit : other_gameObject)
        if (gb::GameObject* f = fruit.get()) kitchen::remove_drag_script(*f);
    kitchen::show_picture(other, false);
    // The drop took the fruit's drag script, whose release would have put the held-fruit hint away.
    if (controller)
        if (gb::GameObject* h = controller->fruit_hand.get()) kitchen::show_picture(*h, false);
    kitchen::play_named_sound(world(), kPlateSound);
    if (controller) controller->Next_furite_plate();

    std::string* made = nullptr;
    const std::string* wanted = nullptr;
    if (menu_fruits(made, wanted)) {
        *made = picture_of(other);
        // A wrong fruit offers the reset button, but next appears either way, so the child may
        // carry on with it.
        kitchen::set_shown(reset, *made != *wanted);
    }
    kitchen::set_shown(next, true);
}

void FuriteSelection::put_fruit_on_shelf(size_t i) {
    gb::GameObject* f = other_gameObject[i].get();
    if (!f) return;
    // The stored places are relative to the shelf, so the parent has to be set first.
    if (gb::GameObject* shelf = shilf.get()) f->set_parent(shelf, false);
    if (i < oldPosition.size()) f->set_position(oldPosition[i]);
}

void FuriteSelection::arm() {
    isok = true;
    if (chosen_) return;
    for (size_t i = 0; i < other_gameObject.size(); ++i) put_fruit_on_shelf(i);
}

void FuriteSelection::Reset() {
    menu_click(world());
    for (size_t i = 0; i < other_gameObject.size(); ++i) {
        gb::GameObject* f = other_gameObject[i].get();
        if (!f) continue;
        kitchen::add_cake_drag_script(*f);
        put_fruit_on_shelf(i);
        kitchen::show_picture(*f, true);
    }
    cake_Controler_MN* controller = cake_Controler_MN::Instance.get();
    // Called before Furite_no is cleared, because Rest_fruite still reads it.
    if (controller) controller->Rest_fruite();
    Furite_no = 0;
    chosen_ = false;
    kitchen::set_shown(next, false);
    kitchen::set_shown(reset, false);
    if (controller) {
        kitchen::enable_animation(controller->hand_palte, false);
        if (gb::GameObject* h = controller->hand_palte.get()) kitchen::show_picture(*h, false);
    }
}

void FuriteSelection::Fruite_funcion() {
    std::string* made = nullptr;
    const std::string* wanted = nullptr;
    if (!menu_fruits(made, wanted) || *made == *wanted) return;
    // A score of 0.06 is still charged and falls to about -0.04; at 0.04 the method stops here and
    // the star stays too.
    if (Menu_order_selection::Menu_order_points < kLowestScore) return;
    Menu_order_selection::Menu_order_points -= kWrongFruitPoints;
    // The static score and star position change even when no controller is live to show them; one
    // wrong fruit takes the star from 180 to 144.
    cake_Controler_MN::star_pos -= kWrongFruitStarTravel;
    cake_Controler_MN* controller = cake_Controler_MN::Instance.get();
    if (!controller) return;
    if (gb::GameObject* s = controller->star.get())
        gb::tween::move_local_x(*s, cake_Controler_MN::star_pos, kStarMoveSeconds).ease(gb::Ease::Linear);
    // The score may dip just below 0 (the step is bigger than the floor); the bar shows it empty.
    if (gb::UiImage* fill = controller->FillBar.get())
        fill->fill_amount = std::max(0.0f, Menu_order_selection::Menu_order_points);
}
