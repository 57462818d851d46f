#pragma once
// The level-complete panel: it bounces in with a happy puppy, which changes
// its picture 1.4 s later; a random cheer plays. Next closes the panel.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class LevelCompleteManager : public gb::Script {
public:
    static constexpr float kOpenScale = 1.32f;
    static constexpr double kOpenSeconds = 1.0;
    static constexpr double kPuppyChange = 1.4;
    static constexpr double kCloseSeconds = 0.5;
    static constexpr int kCheers = 12;  // sound objects "particle1".."particle12"

    static inline gb::Ref<LevelCompleteManager> Instance;

    gb::Ref<gb::GameObject> _PuppyObj;  // a world picture or a UI image
    std::vector<gb::AssetName> _PuppySprt1;
    std::vector<gb::AssetName> _PuppySprt2;
    int _ActivePuppy = 1;
    gb::Ref<gb::GameObject> _DisAbleBtn;
    gb::Ref<gb::GameObject> _NextBtn;

    static void describe(gb::Describe<LevelCompleteManager>& d) {
        d.field("_PuppyObj", &LevelCompleteManager::_PuppyObj)
            .field("_PuppySprt1", &LevelCompleteManager::_PuppySprt1)
            .field("_PuppySprt2", &LevelCompleteManager::_PuppySprt2)
            .field("_DisAbleBtn", &LevelCompleteManager::_DisAbleBtn)
            .field("_NextBtn", &LevelCompleteManager::_NextBtn)
            .method("changePuppySprt", &LevelCompleteManager::changePuppySprt)
            .method("OnClickNextBtn", &LevelCompleteManager::OnClickNextBtn)
            .method("ActiveNextBtn", &LevelCompleteManager::ActiveNextBtn);
    }

    void on_start() override;
    void changePuppySprt();
    void OnClickNextBtn();
    void ActiveNextBtn();

private:
    void show_puppy(const gb::AssetName& picture) const;
};
