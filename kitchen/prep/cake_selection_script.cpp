/*
 * Runs the cake choice from entrance to scene change. on_start prepares the screen for the current
 * mode and schedules End_animation; a button press then stores its index in cake_value, copies the
 * choice to wherever the mode needs it, and schedules Mixing_Scene. Both delayed calls go by
 * method name, so those strings must match the names registered in describe.
 */
#include "kitchen/prep/cake_selection_script.h"

#include "core/scene_names.h"
#include "kitchen/prep/recipe_cake.h"
#include "kitchen/prep/recipe_choice.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "platform/engine/button.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace {

void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

}  // namespace

void cake_selection_script::on_start() {
    gb::World& w = world();
    if (auto* ads = gb::AdService::of(w)) ads->show_banner();
    w.input().multi_touch = false;
    if (gb::UiImage* fill = fillBar.get()) fill->fill_amount = 1;
    cakeMainMenu::hint_active = false;
    // The counters are statics looked up by their registered name, so they outlive a scene and
    // must be cleared here; a name that is not registered is skipped.
    for (const char* counter : kDoorCounters)
        if (const auto* s = w.registry().find_static(counter)) s->write("0");
    if (mainMenuScript::Mode == mainMenuScript::kFreeMode) recipe_cake::mark_cake_choice(w);
    cakeMainMenu::ShowLevelFunc(w);
    switch (mainMenuScript::Mode) {
        case mainMenuScript::kMenuMode:
            show(LOADING_BAR, true);
            show(hint_button, true);
            break;
        case mainMenuScript::kFreeMode:
            show(LOADING_BAR, false);
            show(hint_button, false);
            break;
        case mainMenuScript::kOrderMode:
            // Without the backdrop in the scene, order keeps whatever was wired and nothing is
            // moved.
            if (gb::GameObject* bg = w.find(kOrderBackdrop)) {
                order = bg->ref();
                bg->set_position(kOrderBackdropPosition);
                bg->set_scale(kOrderBackdropScale);
            }
            break;
        default:
            break;
    }
    invoke("End_animation", kEntranceSeconds);
}

void cake_selection_script::Cake_Selection_Func(int i) {
    cake_value = i;
    // The size test guards the write: entry 24 exists only when the table holds at least 25
    // entries, and a shorter table is left unchanged.
    if (mainMenuScript::Mode == mainMenuScript::kFreeMode)
        if (const auto& menu = cakeMainMenu::ins; menu && menu->Cake_For_Level.size() > kChoiceLevelEntry)
            menu->Cake_For_Level[kChoiceLevelEntry] = cake_value;
    // An empty picture name leaves the order's earlier CreamColor in place.
    if (mainMenuScript::Mode == mainMenuScript::kOrderMode)
        if (OrderControler* controller = OrderControler::inst.get())
            if (std::string picture = button_picture(i); !picture.empty())
                controller->CookiesOrder.orderCreatig.CreamColor = picture;
    invoke("Mixing_Scene", kMixingDelay);
}

std::string cake_selection_script::button_picture(int i) const {
    // The pressed button is the one that sent this choice: bound to this
    // script with argument i. Its picture names the cream.
    std::string picture;
    auto visit = [&](gb::GameObject& o) {
        const auto* b = o.get<gb::Button>();
        // All conditions must hold, because the same method may be bound with another index or to
        // another receiver. For i = 2, a button with argument 1 is passed over and the visit goes
        // on.
        if (!b || b->method != kChoiceMethod || !b->has_arg || b->arg != i || b->receiver() != this)
            return true;
        if (const auto* im = o.get<gb::UiImage>())
            picture = im->picture;
        else if (const auto* sp = o.get<gb::Sprite>())
            picture = sp->picture;
        // The visit goes on while no name is found, so a matching button without a picture does
        // not end the search.
        return picture.empty();
    };
    world().visit_active(visit);
    return picture;
}

void cake_selection_script::Mixing_Scene() {
    show(loading, true);
    world().scenes().load(scene::cake_mixing);
}

void cake_selection_script::End_animation() {
    kitchen::drop_entrance_animation(content);
}
