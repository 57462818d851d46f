/*
 * Switches the components of a prop on and off in bulk and leaves the object itself active. The
 * state is kept in the components alone: shown or touchable means that at least one matching
 * component is enabled, so an object without any counts as neither.
 */
#include "kitchen/prep/step_grammar.h"

#include "kitchen/prep/ScaleBtnEffect.h"
#include "platform/engine/area.h"
#include "platform/engine/script.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"

namespace kitchen {

void show_picture(gb::GameObject& obj, bool shown) {
    for (auto* s : obj.get_all<gb::Sprite>()) s->set_enabled(shown);
    for (auto* i : obj.get_all<gb::UiImage>()) i->set_enabled(shown);
}

bool picture_shown(const gb::GameObject& obj) {
    for (auto* s : obj.get_all<gb::Sprite>())
        if (s->enabled()) return true;
    for (auto* i : obj.get_all<gb::UiImage>())
        if (i->enabled()) return true;
    return false;
}

void set_touchable(gb::GameObject& prop, bool on) {
    for (auto* a : prop.get_all<gb::Area>()) a->set_enabled(on);
}

bool touchable(const gb::GameObject& prop) {
    for (auto* a : prop.get_all<gb::Area>())
        if (a->enabled()) return true;
    return false;
}

void make_available(gb::GameObject& prop) {
    for (auto* pulse : prop.get_all<ScaleBtnEffect>()) pulse->set_enabled(true);
    set_touchable(prop, true);
}

void make_unavailable(gb::GameObject& prop) {
    for (auto* pulse : prop.get_all<ScaleBtnEffect>()) pulse->set_enabled(false);
    set_touchable(prop, false);
}

void stop_pulse(gb::GameObject& prop) {
    bool pulsed = false;
    for (auto* pulse : prop.get_all<ScaleBtnEffect>()) {
        pulsed = true;
        pulse->set_enabled(false);
    }
    // A prop without a highlight keeps its running tweens, which are then not a pulse, and a prop
    // with no tween running keeps its scale.
    if (!pulsed || !gb::tween::is_tweening(prop)) return;
    gb::tween::stop(prop);
    const gb::Vec3 s = prop.scale();
    // A pulse stopped at (1.1, 1.1, 1) ends at (1, 1, 1); z keeps whatever value it had.
    prop.set_scale({1, 1, s.z});
}

bool is_own_prop(const gb::Script& script, const gb::Ref<gb::GameObject>& thisGameObject) {
    const gb::GameObject* self = script.owner();
    const gb::GameObject* wired = thisGameObject.get();
    // Compares names, not identity, so a different object with the same name passes too.
    return self && wired && self->name() == wired->name();
}

}  // namespace kitchen
