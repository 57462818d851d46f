#include "kitchen/finish/knife_MN.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/scene_names.h"
#include "kitchen/finish/MaskDetect_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/animation.h"
#include "platform/engine/world.h"

namespace {

// The free-mode levels whose cake gets a face.
constexpr std::array kFaceLevels{6, 8, 10, 11, 14, 16, 17, 21, 22, 23, 24};

}  // namespace

std::string knife_MN::next_scene(int mode, int level, int dish_kind) {
    if (mode == mainMenuScript::kOrderMode) return scene::CakeFace;
    if (mode == mainMenuScript::kMenuMode)
        return dish_kind == MenuSelection::kWithFace ? scene::CakeFace : scene::decoration_cake;
    // Free mode, and a cake started before any mode was chosen: by the level.
    bool face = std::find(kFaceLevels.begin(), kFaceLevels.end(), level) != kFaceLevels.end();
    return face ? scene::CakeFace : scene::decoration_cake;
}

void knife_MN::on_start() {
    mask_count = 0;
}

void knife_MN::set_spreading(bool on) {
    if (auto* anim = game_object().get<gb::Animation>()) anim->set_enabled(on);
    MaskDetect_MN::check_is_knif = on;
    // The knife is under the finger while held; it stops catching the pointer
    // then, so that the cake beneath it feels the knife hovering.
    kitchen::set_touchable(game_object(), !on);
}

void knife_MN::on_pointer_pressed(const gb::PointerEvent&) {
    if (gb::GameObject* h = hand.get()) kitchen::show_hint(*h);
    finish::play(pick_sound);
    set_spreading(true);
}

void knife_MN::on_pointer_released(const gb::PointerEvent&) {
    set_spreading(false);
}

void knife_MN::on_hidden() {
    if (MaskDetect_MN::check_is_knif) set_spreading(false);
}

void knife_MN::Next_func() {
    finish::set_active(coin_panle, false);
    world().scenes().load(
        next_scene(mainMenuScript::Mode, GameManager::Instance().levelNo, MenuSelection::chake_shap_cheak));
}
