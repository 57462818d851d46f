/*
 * On start, asks the world to keep this object across loads.
 */
#include "core/DontDestroy.h"

#include "platform/engine/world.h"

void DontDestroy::on_start() {
    world().keep_across_loads(game_object());
}
