#include "menus/main_menuScript.h"

#include "core/scene_names.h"
#include "platform/engine/world.h"

void main_menuScript::CakeMaker() {
    world().scenes().load(scene::Cake_selection);
}

void main_menuScript::CupCake() {
    world().scenes().load(scene::cupcake_mixing);
}

void main_menuScript::Cookies() {
    world().scenes().load(scene::cookies_mixing);
}
