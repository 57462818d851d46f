#pragma once
// Adds progress to achievements from any scene and announces it: an update
// banner for each addition below the target, one after the other, oldest
// first, and an unlock banner at once when the target is reached.
//
//   if (auto* a = AchievementUpdater::Instance.get()) a->Add("BronzeFree", 10);
//
// It lives on a kept object made by the main menu; a second copy (the menu
// shown again) removes its own object. Progress is always stored, even for
// a key no achievement lists; unlocks are decided from the learnt list
// (AchievementManager), whether the panel has been opened or not.
#include <map>
#include <string>
#include <string_view>

#include "achievements/AchivementUnlockNotification.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class AchievementUpdater : public gb::Script {
public:
    static constexpr double kNextUpdateAfter = 0.1;
    static constexpr const char* kUnlockedSuffix = "is Unlocked";

    static inline gb::Ref<AchievementUpdater> Instance;

    gb::Ref<AchivementUnlockNotification> achivementUnlockNotification;
    gb::Ref<AchivementUnlockNotification> achivementUpdateNotification;

    struct Pending {
        std::string name;
        float progress = 0;  // added
        float before = 0;    // stored before the addition
    };

    static void describe(gb::Describe<AchievementUpdater>& d) {
        d.field("achivementUnlockNotification", &AchievementUpdater::achivementUnlockNotification)
            .field("achivementUpdateNotification", &AchievementUpdater::achivementUpdateNotification);
    }

    void on_created() override;

    void Add(std::string_view name, float progress);
    // As Add, but only reaching the target is announced: for progress that
    // comes in many small steps (coins collected).
    void AddQuietly(std::string_view name, float progress);

    // Called by a banner as it hides: the next queued update may follow.
    void NotificationDone();

    bool playing() const { return playing_; }
    size_t queued() const { return queue_.size(); }

private:
    // Stores the addition; true when it stays below the target of a listed
    // achievement (an update to announce), after announcing an unlock itself.
    bool store_and_unlock(std::string_view name, float progress, float& before);
    void show_next();
    gb::Task show_next_later();
    static std::string points(float value);

    std::map<int, Pending> queue_;  // by running number: oldest first
    int count_ = 0;
    bool playing_ = false;
};
