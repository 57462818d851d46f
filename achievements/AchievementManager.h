#pragma once
// The achievements panel of the main menu: one row per achievement with its
// progress bar, and a claim button on each reached reward not yet claimed.
// It rebuilds its rows from the store each time it is shown.
//
// The achievement list is scene data on this panel. The class-wide copy of
// it (keys, names, targets and the records) is what AchievementUpdater
// decides unlocks from in every scene, so it is learnt as soon as the main
// menu starts (AchivementButton asks for it), not only when the panel is
// first opened.
#include <string>
#include <string_view>
#include <vector>

#include "achievements/Achievement.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace gb {
class Store;
}

class AchievementManager : public gb::Script {
public:
    static inline gb::Ref<AchievementManager> instance;
    // Parallel lists in the order of the panel's `Achievements`.
    static inline std::vector<std::string> achivementKeys;
    static inline std::vector<std::string> achivementName;
    static inline std::vector<float> achivementTargetPrograss;
    // The records themselves, for the notifications of later scenes.
    static inline std::vector<Achievement> achivementList;

    std::vector<Achievement> Achievements;
    std::vector<gb::Ref<gb::GameObject>> achievementsItems;  // one prepared row per achievement
    gb::Ref<gb::GameObject> achivementContainer;              // optional parent of the rows
    gb::Ref<gb::GameObject> notificationCircle;
    bool getAllTargetProcess = false;  // built once

    static void describe(gb::Describe<AchievementManager>& d) {
        d.field("Achievements", &AchievementManager::Achievements)
            .field("achievementsItems", &AchievementManager::achievementsItems)
            .field("achivementContainer", &AchievementManager::achivementContainer)
            .field("notificationCircle", &AchievementManager::notificationCircle)
            .method("AchievementNotification", &AchievementManager::AchievementNotification)
            .method("Close", &AchievementManager::Close)
            .method("InitaiteAchivement", &AchievementManager::InitaiteAchivement);
    }

    void on_shown() override;

    void InitaiteAchivement();
    // Shows the circle exactly while rewards wait.
    void AchievementNotification();
    void Close();

    // Takes `list` as the game's achievement list (replacing any earlier one).
    static void Learn(const std::vector<Achievement>& list);
    // The learnt record of `key`, or nullptr.
    static const Achievement* Find(std::string_view key);
    // Counts the reached, unclaimed rewards of the learnt list into
    // RGF_GlobalConstant::notificationCount.
    static void RecountWaiting(gb::Store& store);

    const std::vector<gb::Ref<gb::GameObject>>& shown_items() const { return AchivementObjGenrated; }

private:
    std::vector<gb::Ref<gb::GameObject>> AchivementObjGenrated;
};
