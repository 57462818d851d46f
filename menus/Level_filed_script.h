#pragma once
// The two buttons of menu mode's level-failed panel, told apart by their
// object names: "watch_ad" goes on with half the score after an ad break,
// "retry" makes the dish again from the cake choice with a full score.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class Level_filed_script : public gb::Script {
public:
    static constexpr const char* kWatchAd = "watch_ad";
    static constexpr const char* kRetry = "retry";
    static constexpr float kSecondChanceScore = 0.5f;
    static constexpr gb::Vec3 kSecondChanceStar{0, -50, 0};
    static constexpr double kStarSeconds = 0.2;

    gb::Ref<gb::UiImage> fillAmount;  // the menu-mode score bar
    gb::Ref<gb::GameObject> star;     // its star marker
    gb::Ref<gb::GameObject> level_filed_panle;
    gb::Ref<gb::GameObject> ads_caller;

    static void describe(gb::Describe<Level_filed_script>& d) {
        d.field("fillAmount", &Level_filed_script::fillAmount)
            .field("star", &Level_filed_script::star)
            .field("level_filed_panle", &Level_filed_script::level_filed_panle)
            .field("ads_caller", &Level_filed_script::ads_caller)
            .method("watch_ad", &Level_filed_script::watch_ad)
            .method("retry", &Level_filed_script::retry);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;

    void watch_ad();
    void retry();
};
