#include "menus/LevelSelection.h"

#include <algorithm>

#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "menus/LevelLock.h"
#include "menus/cakeMainMenu.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

void set_button(gb::GameObject& obj, bool on) {
    if (auto* b = obj.get<gb::Button>()) b->interactable = on;
}

}  // namespace

void LevelSelection::on_start() {
    const int stored = world().store().get_int(keys::levelNo);
    for (auto& level : levels)
        if (gb::GameObject* obj = level.get()) set_button(*obj, false);
    // A damaged or hand-edited store must not read past the ladder.
    const size_t opened = static_cast<size_t>(std::clamp(stored, 0, static_cast<int>(levels.size())));
    for (size_t i = 0; i < opened; ++i) show_level(i, perched_level_images);
    if (opened < levels.size()) show_level(opened, newUnLock_level_images);
    // A coin lock can open a level ahead of the ladder; a level the ladder has
    // reached needs no lock any more. Settled here, whatever order the locks
    // started in.
    for (size_t i = 0; i < levels.size(); ++i) {
        gb::GameObject* obj = levels[i].get();
        LevelLock* lock = obj ? coin_lock(*obj) : nullptr;
        if (!lock) continue;
        if (i <= opened)
            lock->open();
        else if (lock->bought())
            show_level(i, newUnLock_level_images);
        else {
            lock->SetLock();
            unbought_.emplace_back(i, lock->game_object().get_ref<LevelLock>());
        }
    }
}

void LevelSelection::on_frame() {
    for (auto it = unbought_.begin(); it != unbought_.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        show_level(it->first, newUnLock_level_images);
        it = unbought_.erase(it);
    }
}

LevelLock* LevelSelection::coin_lock(const gb::GameObject& level) {
    for (auto& child : level.children())
        if (auto* lock = child->get<LevelLock>()) return lock;
    return nullptr;
}

void LevelSelection::show_level(size_t i, const std::vector<gb::AssetName>& pictures) {
    gb::GameObject* obj = levels[i].get();
    if (!obj) return;
    if (i < pictures.size())
        if (auto* image = obj->get<gb::UiImage>()) image->picture = pictures[i].name;
    set_button(*obj, true);
    if (gb::GameObject* badge = obj->child(0)) badge->set_scale({0, 0, 0});
}

void LevelSelection::Select_level(int ln) {
    std::shared_ptr<cakeMainMenu> menu = cakeMainMenu::ins;
    gb::World& w = world();
    if (gb::SoundSource* click = clickSound.get()) click->play();
    if (!menu) {
        // The level tables come with the main menu; a ladder opened without
        // it sends the child there rather than ignoring the tap.
        w.scenes().load(scene::MainMene);
        return;
    }
    w.store().set_int(keys::showlevel, 0);
    menu->start_level(w, ln);
}

void LevelSelection::Locked_level(int ln) {
    // Bought a moment ago: the cover has not shrunk yet.
    if (ln >= 0 && static_cast<size_t>(ln) < levels.size())
        if (gb::GameObject* level = levels[static_cast<size_t>(ln)].get())
            if (auto* b = level->get<gb::Button>(); b && b->interactable) {
                Select_level(ln);
                return;
            }
    if (gb::SoundSource* sound = lockedSound.get()) sound->play_once();
    if (ln < 0 || static_cast<size_t>(ln) >= levels.size()) return;
    gb::GameObject* level = levels[static_cast<size_t>(ln)].get();
    gb::GameObject* badge = level ? level->child(0) : nullptr;
    gb::GameObject* lock = badge ? badge->child(0) : nullptr;
    if (!lock || gb::tween::is_tweening(*lock)) return;
    lock->set_rotation(-12);
    gb::Ref<gb::GameObject> wiggled = lock->ref();
    gb::tween::rotate_local(*lock, 12, 0.12).ease(gb::Ease::Linear).loop(gb::LoopMode::PingPong, 4).on_complete([wiggled] {
        if (gb::GameObject* k = wiggled.get()) k->set_rotation(0);
    });
}
