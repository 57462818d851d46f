#include "core/LoadingHandeler_Vorn.h"

#include <algorithm>

#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace {
// Background loads hold at this progress until they may activate.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void LoadingHandeler_Vorn::on_start() {
    loadingButton = game_object().get_ref<gb::Button>();
    if (auto* b = loadingButton.get()) b->interactable = false;
    if (auto* ads = gb::AdService::of(world())) ads->hide_banner();
    start_sequence(preload());
}

gb::Task LoadingHandeler_Vorn::preload() {
    auto& scenes = world().scenes();
    asyncLoad_ =
        sceneUnloking == FromSceneIndex ? scenes.load_async(sceneIndex) : scenes.load_async(sceneName);
    if (!asyncLoad_) {
        // The engine has reported the unknown target; step aside so the scene
        // underneath stays usable instead of loading forever.
        game_object().set_active(false);
        co_return;
    }
    while (progress < 1) {
        if (asyncLoad_->failed()) {
            asyncLoad_.reset();
            game_object().set_active(false);
            co_return;
        }
        progress = std::min(asyncLoad_->progress() / kLoadedProgress, 1.0f);
        show_progress();
        co_await gb::wait(kProgressInterval);
    }
    co_await gb::wait(kHoldBeforeTap);
    if (auto* b = loadingButton.get()) b->interactable = true;
    if (auto* g = loadingGroup.get()) g->set_active(false);
    if (auto* g = tapToContinueGroup.get()) g->set_active(true);
    co_await gb::wait(kWaitForTap);
    LoadNextScene();
}

void LoadingHandeler_Vorn::show_progress() {
    if (auto* s = slider.get()) s->fill_amount = progress;
    if (auto* t = sliderText.get()) t->text = gb::to_text(progress * 100) + "%";
}

void LoadingHandeler_Vorn::LoadNextScene() {
    // The old scene's objects and pictures go with the switch itself.
    if (asyncLoad_) asyncLoad_->allow_activation = true;
}

void LoadingHandeler_Vorn::CallToNextScene() {
    LoadNextScene();
}
