#pragma once
// The trophy of the main menu ("Achievements Button"): a circle with the
// number of rewards waiting to be claimed, and a tap that opens the
// achievements panel. On start it has the panel's list learnt and the
// waiting rewards counted from the store, so the count is right from the
// first frame of a run.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class AchivementButton : public gb::Script {
public:
    static constexpr const char* kLevelUpKey = "BronzeFree";
    static constexpr float kLevelUpProgress = 7;
    static constexpr const char* kOpenSound = "Sndclick";

    gb::Ref<gb::GameObject> notificationCircle;
    gb::Ref<gb::Text> notificationCircleText;
    gb::Ref<gb::GameObject> achievementPanel;  // carries the AchievementManager

    static void describe(gb::Describe<AchivementButton>& d) {
        d.field("notificationCircle", &AchivementButton::notificationCircle)
            .field("notificationCircleText", &AchivementButton::notificationCircleText)
            .field("achievementPanel", &AchivementButton::achievementPanel)
            .method("OpenPanel", &AchivementButton::OpenPanel)
            .method("LevelUp", &AchivementButton::LevelUp);
    }

    void on_start() override;
    void on_frame() override;

    void OpenPanel();
    // Adds 7 to "BronzeFree".
    void LevelUp();

private:
    void show_count();
    int shown_ = -1;  // the count the text shows, so it is rewritten only when it changes
};
