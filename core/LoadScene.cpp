/*
 * Turns button presses into scene loads by name; a character choice is stored before its load is
 * requested.
 */
#include "core/LoadScene.h"

#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void LoadScene::LoadNextScene() {
    world().scenes().load(_SceneName);
}

void LoadScene::LoadMomDress() {
    world().scenes().load(_SceneName);
}

void LoadScene::SelectCharacter(int index) {
    world().store().set_int(keys::Selected_Ch, index);
    world().scenes().load(_LevelName);
}
