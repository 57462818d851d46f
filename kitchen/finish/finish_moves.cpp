/*
 * Null-tolerant helpers that change scene objects for the finishing scripts. The ones given a
 * gb::Ref resolve it first and do nothing when it yields null, so callers can pass unset
 * references straight in. Picture changes go to the world sprite and the UI image alike, and
 * pick() pairs with set_picture(): one returns an empty name for a bad index, the other ignores
 * it.
 */
#include "kitchen/finish/finish_moves.h"

#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/scene_moves.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace finish {

void set_active(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

// Writes both components when an object has both, while picture_of() then reports the sprite's
// picture.
void set_picture(const gb::Ref<gb::GameObject>& obj, const std::string& picture) {
    gb::GameObject* o = obj.get();
    if (!o || picture.empty()) return;
    if (auto* s = o->get<gb::Sprite>()) s->picture = picture;
    if (auto* i = o->get<gb::UiImage>()) i->picture = picture;
}

std::string picture_of(const gb::Ref<gb::GameObject>& obj) {
    const gb::GameObject* o = obj.get();
    if (!o) return {};
    if (const auto* s = o->get<gb::Sprite>()) return s->picture;
    if (const auto* i = o->get<gb::UiImage>()) return i->picture;
    return {};
}

// With two entries, 0 and 1 give names while -1 and 2 give "". The sign is tested before the cast,
// because a negative int turns into a huge size_t.
std::string pick(const std::vector<gb::AssetName>& table, int i) {
    if (i < 0 || static_cast<size_t>(i) >= table.size()) return {};
    return table[static_cast<size_t>(i)].name;
}

void set_touchable(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) kitchen::set_touchable(*o, on);
}

void show_hint(const gb::Ref<gb::GameObject>& hand, bool shown) {
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, shown);
}

void set_interactable(const gb::Ref<gb::Button>& button, bool on) {
    if (gb::Button* b = button.get()) b->interactable = on;
}

void play(const gb::Ref<gb::SoundSource>& sound) {
    if (gb::SoundSource* s = sound.get()) s->play();
}

void stop(const gb::Ref<gb::SoundSource>& sound) {
    if (gb::SoundSource* s = sound.get()) s->stop();
}

void play(const gb::Ref<gb::ParticleEmitter>& effect) {
    if (gb::ParticleEmitter* e = effect.get()) e->play();
}

// The lookup first keeps a repeated call from adding a second Drag_MN.
void add_drag(gb::GameObject& prop) {
    if (!prop.get<Drag_MN>()) scene_moves::add_effect<Drag_MN>(prop);
}

void remove_drag(gb::GameObject& prop) {
    if (Drag_MN* d = prop.get<Drag_MN>()) prop.remove_component(*d);
}

std::string pressed_button_picture(const gb::Script& receiver, const char* method, int i) {
    std::string picture;
    // The visitor returns true to go on. A matching button without a picture does not end the
    // search; the first non-empty picture does.
    receiver.world().visit_active([&](gb::GameObject& o) {
        const auto* b = o.get<gb::Button>();
        if (!b || b->method != method || !b->has_arg || b->arg != i || b->receiver() != &receiver)
            return true;
        if (const auto* im = o.get<gb::UiImage>())
            picture = im->picture;
        else if (const auto* sp = o.get<gb::Sprite>())
            picture = sp->picture;
        return picture.empty();
    });
    return picture;
}

}  // namespace finish
