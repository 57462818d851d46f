/*
 * Scans all objects at the start and again whenever the scene switch count changes, and adds a
 * TapSound to buttons that have no sound.
 */
#include "audio_fx/ButtonClickSounds.h"

#include <typeindex>
#include <vector>

#include "audio_fx/TapSound.h"
#include "platform/engine/button.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void ButtonClickSounds::on_start() {
    give_buttons_a_click();
}

void ButtonClickSounds::on_frame() {
    if (world().scenes().switch_count() != seen_switches_) give_buttons_a_click();
}

void ButtonClickSounds::give_buttons_a_click() {
    gb::World& w = world();
    // Noted before the early return below, so a menu scene isn't scanned again every frame.
    seen_switches_ = w.scenes().switch_count();
    // Buttons are collected first and changed afterwards, so no component is added during the
    // visit.
    std::vector<gb::GameObject*> quiet;
    w.visit_all([&](gb::GameObject& o) {
        if (!o.destroyed() && o.get<gb::Button>() && !o.get<TapSound>() && !o.get<gb::SoundSource>())
            quiet.push_back(&o);
    });
    // The menu screens click in their buttons' handlers; a second click would double it.
    if (gb::GameObject* menu_click = w.find(kMenuClick); menu_click && menu_click->get<gb::SoundSource>()) return;
    const gb::ScriptClass* tap = w.registry().find(std::type_index(typeid(TapSound)));
    for (gb::GameObject* o : quiet) {
        auto made = tap ? w.registry().create(tap->name) : std::make_shared<TapSound>();
        // The sound name is set before the component joins the button.
        static_cast<TapSound&>(*made).sound = sound;
        o->add_component(std::move(made));
    }
}
