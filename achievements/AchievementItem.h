#pragma once
// One row of the achievements panel: the achievement's picture, name and
// description, its reward, a progress bar, and either the reward still to
// win, a claim button, or the claimed mark.
#include <string>

#include "achievements/Achievement.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

namespace gb {
class Store;
}

class AchievementItem : public gb::Script {
public:
    static constexpr const char* kClaimSound = "CountCoinSnd1";

    gb::Ref<gb::UiImage> image;
    gb::Ref<gb::Text> name;
    gb::Ref<gb::Text> Description;
    gb::Ref<gb::Text> rewardText;
    gb::Ref<gb::Text> target;
    gb::Ref<gb::Text> curentProgress;
    gb::Ref<gb::UiImage> progressSlider;
    gb::Ref<gb::GameObject> rewardImage;
    gb::Ref<gb::GameObject> claimBtn;
    gb::Ref<gb::GameObject> claimedImage;
    std::string key;
    float currentp = 0;
    float targetP = 0;

    static void describe(gb::Describe<AchievementItem>& d) {
        d.field("image", &AchievementItem::image)
            .field("name", &AchievementItem::name)
            .field("Description", &AchievementItem::Description)
            .field("rewardText", &AchievementItem::rewardText)
            .field("target", &AchievementItem::target)
            .field("curentProgress", &AchievementItem::curentProgress)
            .field("progressSlider", &AchievementItem::progressSlider)
            .field("rewardImage", &AchievementItem::rewardImage)
            .field("claimBtn", &AchievementItem::claimBtn)
            .field("claimedImage", &AchievementItem::claimedImage)
            .field("key", &AchievementItem::key)
            .method("ClaimBtn", &AchievementItem::ClaimBtn)
            .method("SetProgressSlider", &AchievementItem::SetProgressSlider);
    }

    void on_start() override;

    // Shows `a` with its stored progress and claim state.
    void Fill(const Achievement& a, gb::Store& store);
    // Pays the reward shown on the row into the wallet, once.
    void ClaimBtn();
    // The bar shows stored progress / target (full at or beyond the target).
    void SetProgressSlider();

private:
    static std::string number(float value);
    static void set_text(const gb::Ref<gb::Text>& t, const std::string& s);
    static void show(const gb::Ref<gb::GameObject>& o, bool on);
};
