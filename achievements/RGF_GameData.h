#pragma once
// The one way to the achievement values of the store: progress (a float
// under the achievement's key), "reached and announced" (key + "unlock") and
// "reward claimed" ("is" + display name), true/false stored as 1/0.
//
// The script lives on a kept object; a second copy (the main menu shown
// again) removes its own object at once. The static forms serve callers that
// hold only a store, and are what the instance calls.
#include <string>
#include <string_view>

#include "platform/engine/handle.h"
#include "platform/engine/script.h"

namespace gb {
class Store;
}

class RGF_GameData : public gb::Script {
public:
    static inline gb::Ref<RGF_GameData> Instance;

    static void describe(gb::Describe<RGF_GameData>&) {}

    void on_created() override;

    // Claim values are read and written under `name` as given ("is" + display name).
    float GetAchievementProgressData(std::string_view name) const;
    void SetAchievementProgressData(std::string_view name, float value) const;
    bool GetAchievemenClaim(std::string_view name) const;
    void SetAchievemenClaim(std::string_view name, bool value) const;
    bool GetAchievemenIsUnlock(std::string_view name) const;
    void SetAchievemenIsUnlock(std::string_view name, bool value) const;

    static float progress(gb::Store& store, std::string_view key);
    static void set_progress(gb::Store& store, std::string_view key, float value);
    static bool claimed(gb::Store& store, std::string_view display_name);
    static void set_claimed(gb::Store& store, std::string_view display_name, bool value);
    static bool unlocked(gb::Store& store, std::string_view key);
    static void set_unlocked(gb::Store& store, std::string_view key, bool value);
};
