#include "menus/MenuSelection.h"

#include "core/scene_names.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

void MenuSelection::on_start() {
    inst = gb::Ref<MenuSelection>(std::static_pointer_cast<MenuSelection>(shared_from_this()));
    if (auto* ads = gb::AdService::of(world())) ads->show_banner();
    world().input().multi_touch = false;
}

void MenuSelection::show_hint(const gb::AssetName& picture) {
    if (gb::UiImage* image = hint.get()) {
        image->picture = picture.name;
        image->set_enabled(true);
    }
}

void MenuSelection::choose(int i, int shape, const std::vector<gb::AssetName>& pictures) {
    menu_click(world());
    // The home button drops the menu orders (and their hint) at once and
    // leaves a moment later: a dish tapped in between has no orders to go
    // with, so the way home stands.
    if (!hint) return;
    if (i < 1 || static_cast<size_t>(i) > pictures.size()) return;
    menu_value = i - 1;
    chake_shap_cheak = shape;
    show_hint(pictures[static_cast<size_t>(menu_value)]);
    world().scenes().load(scene::Cake_selection);
}

void MenuSelection::Menu_Selection(int i) {
    choose(i, kWithoutFace, Cake_without_shap);
}

void MenuSelection::Menu_selection_shap(int i) {
    choose(i, kWithFace, Cake_with_shap);
}

void MenuSelection::RewardUserNow(int shape, int num) {
    if (shape == kWithoutFace)
        Menu_Selection(num);
    else
        Menu_selection_shap(num);
}

void MenuSelection::Right_btn() {
    if (gb::GameObject* prev = left.get()) prev->set_active(true);
}
