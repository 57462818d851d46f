#pragma once
// A timed loading screen: the bar fills in tenths every 0.3 s while the main
// menu loads in the background, then the menu opens at 3 s.
#include <memory>

#include "platform/engine/handle.h"
#include "platform/engine/scenes.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class Loading_scene_script : public gb::Script {
public:
    static constexpr float kFillStep = 0.1f;
    static constexpr double kFillInterval = 0.3;
    static constexpr double kSceneSeconds = 3.0;

    gb::Ref<gb::UiImage> filbar;
    float valueofFillbar = 0;

    static void describe(gb::Describe<Loading_scene_script>& d) {
        d.field("filbar", &Loading_scene_script::filbar)
            .field("valueofFillbar", &Loading_scene_script::valueofFillbar);
    }

    void on_start() override;

private:
    gb::Task fill();
    gb::Task wait_then_menu();

    std::shared_ptr<gb::AsyncLoad> menu_;
};
