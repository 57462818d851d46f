#include "core/SplashScreenSCript.h"

#include "core/scene_names.h"
#include "platform/engine/world.h"

void SplashScreenSCript::on_start() {
    start_sequence(show_then_menu());
}

gb::Task SplashScreenSCript::show_then_menu() {
    co_await gb::wait(kSplashSeconds);
    world().scenes().load(scene::MainMene);
}
