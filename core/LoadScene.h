#pragma once
// Buttons that open a scene: the one wired into `_SceneName`, or after a
// character choice the scene named by `_LevelName`.
#include <string>

#include "core/scene_names.h"
#include "platform/engine/script.h"

class LoadScene : public gb::Script {
public:
    // Where a character choice leads: the main menu, where the modes are chosen.
    static inline std::string _LevelName = scene::MainMene;

    std::string _SceneName;

    static void describe(gb::Describe<LoadScene>& d) {
        d.field("_SceneName", &LoadScene::_SceneName)
            .method("LoadNextScene", &LoadScene::LoadNextScene)
            .method("LoadMomDress", &LoadScene::LoadMomDress)
            .method("SelectCharacter", &LoadScene::SelectCharacter);
    }

    void LoadNextScene();
    void LoadMomDress();
    // Remembers the chosen character and opens `_LevelName`.
    void SelectCharacter(int index);
};
