#pragma once
// The loader overlay: loads the next scene in the background while its bar
// and "N%" text show the progress, then offers tap-to-continue. The scene
// moves on at the tap, or by itself 15 s after the tap-to-continue group
// appeared.
//
// Callers set `sceneName` (or `sceneIndex`) and show the loader's object in
// the same step; the loader reads its target on its first frame.
#include <memory>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class LoadingHandeler_Vorn : public gb::Script {
public:
    // How the target scene is addressed (`sceneUnloking`).
    static constexpr int FromSceneString = 0;
    static constexpr int FromSceneIndex = 1;

    static constexpr double kHoldBeforeTap = 3.0;  // after loading completed
    static constexpr double kWaitForTap = 15.0;    // after tap-to-continue appeared
    static constexpr double kProgressInterval = 0.01;

    int sceneUnloking = FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    gb::Ref<gb::UiImage> slider;
    gb::Ref<gb::Text> sliderText;
    gb::Ref<gb::GameObject> loadingGroup;
    gb::Ref<gb::GameObject> tapToContinueGroup;
    gb::Ref<gb::Button> loadingButton;  // the button on the loader's own object
    float progress = 0;

    static void describe(gb::Describe<LoadingHandeler_Vorn>& d) {
        d.field("sceneUnloking", &LoadingHandeler_Vorn::sceneUnloking)
            .field("sceneIndex", &LoadingHandeler_Vorn::sceneIndex)
            .field("sceneName", &LoadingHandeler_Vorn::sceneName)
            .field("slider", &LoadingHandeler_Vorn::slider)
            .field("sliderText", &LoadingHandeler_Vorn::sliderText)
            .field("loadingGroup", &LoadingHandeler_Vorn::loadingGroup)
            .field("tapToContinueGroup", &LoadingHandeler_Vorn::tapToContinueGroup)
            .field("progress", &LoadingHandeler_Vorn::progress)
            .method("LoadNextScene", &LoadingHandeler_Vorn::LoadNextScene)
            .method("CallToNextScene", &LoadingHandeler_Vorn::CallToNextScene);
    }

    void on_start() override;

    // Lets the loaded scene take over (at the end of this frame).
    void LoadNextScene();
    // The tap-to-continue button.
    void CallToNextScene();

    // The background load under way, if any.
    const std::shared_ptr<gb::AsyncLoad>& pending_load() const { return asyncLoad_; }

private:
    gb::Task preload();
    void show_progress();

    std::shared_ptr<gb::AsyncLoad> asyncLoad_;
};
