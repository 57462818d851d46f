#include "core/SplashScreenSCript.h"

#include "core/scene_names.h"
#include "platform/engine/world.h"

void SplashScreenSCript::on_start() {
    // Built (and its pictures made) while the splash shows; it takes over at the end.
    menu_ = world().scenes().load_async(scene::MainMene);
    start_sequence(show_then_menu());
}

gb::Task SplashScreenSCript::show_then_menu() {
    co_await gb::wait(kSplashSeconds);
    // Without a menu to open the engine has said so already, and the splash stays.
    if (menu_) menu_->allow_activation = true;
}
