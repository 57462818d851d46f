/*
 * Runs the level-complete panel: on_start bounces it open with a random puppy picture and a cheer,
 * and changePuppySprt swaps the picture after kPuppyChange. OnClickNextBtn shrinks the panel away,
 * and ActiveNextBtn makes the next button visible and tappable.
 */
#include "economy/LevelCompleteManager.h"

#include <string>

#include "core/named_objects.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

void set_button(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get())
        if (auto* b = o->get<gb::Button>()) b->interactable = on;
}

}  // namespace

void LevelCompleteManager::on_start() {
    Instance = gb::Ref<LevelCompleteManager>(std::static_pointer_cast<LevelCompleteManager>(shared_from_this()));
    gb::World& w = world();
    // Draws 1 to 4, counted from one: a 4 takes index 3 of _PuppySprt1. If the list is shorter
    // than the number drawn, the picture stays as it was.
    _ActivePuppy = w.random().range(1, 5);
    set_button(_DisAbleBtn, false);
    gb::tween::scale(game_object(), gb::Vec2{kOpenScale, kOpenScale}, kOpenSeconds).ease(gb::Ease::OutBounce);
    if (static_cast<size_t>(_ActivePuppy) <= _PuppySprt1.size()) show_puppy(_PuppySprt1[static_cast<size_t>(_ActivePuppy - 1)]);
    invoke("changePuppySprt", kPuppyChange);
    const int cheer = w.random().range(1, kCheers + 1);
    if (auto* s = named_component<gb::SoundSource>(w, "particle" + std::to_string(cheer))) s->play();
}

// The puppy may be a scene sprite or a UI image; whichever component it has gets the picture.
void LevelCompleteManager::show_puppy(const gb::AssetName& picture) const {
    gb::GameObject* puppy = _PuppyObj.get();
    if (!puppy) return;
    if (auto* sprite = puppy->get<gb::Sprite>()) sprite->picture = picture.name;
    if (auto* image = puppy->get<gb::UiImage>()) image->picture = picture.name;
}

void LevelCompleteManager::changePuppySprt() {
    // An empty list has no index to draw, so the first picture stays.
    if (_PuppySprt2.empty()) return;
    show_puppy(_PuppySprt2[static_cast<size_t>(world().random().range(0, static_cast<int>(_PuppySprt2.size())))]);
}

void LevelCompleteManager::OnClickNextBtn() {
    // Disabled first, so that a second tap cannot start the closing again.
    set_button(_NextBtn, false);
    if (gb::GameObject* panel = game_object().child(0))
        gb::tween::scale(*panel, gb::Vec2{0, 0}, kCloseSeconds).ease(gb::Ease::OutBounce);
}

void LevelCompleteManager::ActiveNextBtn() {
    gb::GameObject* next = _NextBtn.get();
    if (!next) return;
    set_button(_NextBtn, true);
    // Only the components are enabled; an inactive button object stays inactive.
    if (auto* image = next->get<gb::UiImage>()) image->set_enabled(true);
    if (auto* sprite = next->get<gb::Sprite>()) sprite->set_enabled(true);
}
