#include "menus/main_menuScript.h"

#include "core/scene_names.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/world.h"

void main_menuScript::CakeMaker() {
    // The cake chain branches on the mode at every step; a recipe chosen here
    // is baked the way the levels bake it.
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    world().scenes().load(scene::Cake_selection);
}

void main_menuScript::CupCake() {
    world().scenes().load(scene::cupcake_mixing);
}

void main_menuScript::Cookies() {
    world().scenes().load(scene::cookies_mixing);
}
