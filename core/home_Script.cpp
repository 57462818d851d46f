/*
 * Takes the player back to the main menu from a button tap or the back key. The key goes through
 * the button's own click when there is one, so both ways run the same handler. Home_button and
 * winsh_game destroy the mode's kept objects before the menu loads, while
 * Home_button_for_mode_selection only loads it.
 */
#include "core/home_Script.h"

#include "core/kept_objects.h"
#include "core/scene_names.h"
#include "kitchen/finish/decoration_controler_script.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/button.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace {
bool in_scene(gb::World& w, const char* name) {
    return w.scenes().current() == name;
}
}  // namespace

void home_Script::on_frame() {
    if (world().input().back_went_up && answers_back_key()) press_as_home_button();
}

namespace {
bool usable(const gb::GameObject& o) {
    // An object without a Button counts as usable, so a bare home_Script can answer the key too.
    const auto* b = o.get<gb::Button>();
    return !b || (b->enabled() && b->interactable);
}
}  // namespace

bool home_Script::answers_back_key() const {
    const home_Script* first = nullptr;
    bool handled_elsewhere = false;
    world().visit_active([&](gb::GameObject& o) {
        for (gb::Script* s : o.get_all<gb::Script>()) {
            if (!s->active_and_enabled()) continue;
            if (s->handles_back_key()) handled_elsewhere = true;
            // Finding the first home button does not end the walk, because a script met later may
            // still claim the key.
            if (auto* h = dynamic_cast<const home_Script*>(s); h && !first && usable(o)) first = h;
        }
        return !handled_elsewhere;
    });
    return !handled_elsewhere && first == this;
}

void home_Script::press_as_home_button() {
    // Without a button, or when click returns false, Home_button runs instead.
    if (auto* b = game_object().get<gb::Button>(); b && b->click()) return;
    Home_button();
}

void home_Script::drop_mode_objects() {
    auto& w = world();
    // In a mode other than these two nothing is destroyed here.
    if (mainMenuScript::Mode == mainMenuScript::kOrderMode) w.destroy_by_name(kept::OrderControler);
    if (mainMenuScript::Mode == mainMenuScript::kMenuMode) w.destroy_by_name(kept::Menu_selection);
}

void home_Script::Home_button() {
    auto& w = world();
    // A call removes one object of the name, so the two tray checks stay apart.
    if (mainMenuScript::Mode == mainMenuScript::kOrderMode) w.destroy_by_name(kept::tray_with_order);
    drop_mode_objects();
    if (in_scene(w, scene::decoration_cake)) w.destroy_by_name(kept::tray_with_order);
    start_sequence(go_home());
}

gb::Task home_Script::go_home() {
    co_await gb::wait(kHomeDelay);
    auto& w = world();
    if (!in_scene(w, scene::levelSelecion))
        if (auto* ads = gb::AdService::of(w)) ads->show_interstitial();
    w.scenes().load(scene::MainMene);
}

void home_Script::Home_button_for_mode_selection() {
    world().scenes().load(scene::MainMene);
}

void home_Script::winsh_game() {
    auto& w = world();
    drop_mode_objects();
    if (in_scene(w, scene::decoration_cake)) {
        w.destroy_by_name(kept::tray_with_order);
        // One ad request per tap, whatever the mode.
        pulse_ad_caller();
    }
    w.scenes().load(scene::MainMene);
}

void home_Script::pulse_ad_caller() {
    auto* controller = decoration_controler_script::inst.get();
    if (!controller) return;
    gb::GameObject* caller = controller->Ads_caller.get();
    // A caller that is already active is left alone; a hidden one is activated once and hidden
    // again at once.
    if (!caller || caller->active_self()) return;
    caller->set_active(true);
    caller->set_active(false);
}
