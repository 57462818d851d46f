#include "core/Loading_scene_script.h"

#include <algorithm>

#include "core/scene_names.h"
#include "platform/engine/world.h"

void Loading_scene_script::on_start() {
    valueofFillbar = 0;
    // Built (and its pictures made) while the bar fills; it takes over at the end of the wait.
    menu_ = world().scenes().load_async(scene::MainMene);
    start_sequence(fill());
    start_sequence(wait_then_menu());
}

gb::Task Loading_scene_script::fill() {
    while (valueofFillbar < 1) {
        valueofFillbar += kFillStep;
        // Ten float steps of 0.1 may land a hair above 1; a fill fraction may not.
        if (auto* bar = filbar.get()) bar->fill_amount = std::min(valueofFillbar, 1.0f);
        co_await gb::wait(kFillInterval);
    }
}

gb::Task Loading_scene_script::wait_then_menu() {
    co_await gb::wait(kSceneSeconds);
    // Without a menu to open the engine has said so already, and this screen stays.
    if (menu_) menu_->allow_activation = true;
}
