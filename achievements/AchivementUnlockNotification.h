#pragma once
// A notification banner of the achievements: the achievement's name and
// trophy, the points it had and the points just added. Each time it is
// shown it hides itself 2 s later and lets the next queued update follow.
#include "platform/engine/handle.h"
#include "platform/engine/script.h"
#include <string>

#include "platform/engine/visuals.h"

class AchivementUnlockNotification : public gb::Script {
public:
    static constexpr double kShownSeconds = 2.0;

    gb::Ref<gb::Text> descriptionText;
    gb::Ref<gb::Text> alreadyPoints;
    gb::Ref<gb::Text> addingPoints;
    gb::Ref<gb::UiImage> trophy;
    // Played as the banner comes (a sound object of the banner's own tree or the scene).
    std::string sound;

    static void describe(gb::Describe<AchivementUnlockNotification>& d) {
        d.field("descriptionText", &AchivementUnlockNotification::descriptionText)
            .field("alreadyPoints", &AchivementUnlockNotification::alreadyPoints)
            .field("addingPoints", &AchivementUnlockNotification::addingPoints)
            .field("trophy", &AchivementUnlockNotification::trophy)
            .field("sound", &AchivementUnlockNotification::sound);
    }

    void on_shown() override;

    // Shows the banner, or keeps it 2 s longer when it is up already.
    void Show();

private:
    gb::Task hide_later();
};
