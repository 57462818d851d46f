/*
 * Ends a scene by handing both steps to scene_moves.
 */
#include "menus/scenefinish.h"

#include "menus/scene_moves.h"
#include "platform/engine/world.h"

void scenefinish::endscene() {
    scene_moves::bring_in_next(world());
    scene_moves::play_task_sounds(world());
}
