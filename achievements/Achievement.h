#pragma once
// One achievement as the panel lists it in scene data: the store key its
// progress is kept under, what the child sees, the coins it pays once
// reached, and the progress that reaches it.
#include <string>

#include "platform/engine/describe.h"

struct Achievement {
    std::string Key;
    std::string Name;
    std::string Description;
    gb::AssetName IconIncomplete;
    gb::AssetName IconComplete;
    int RewardPoints = 0;
    float TargetProgress = 0;

    static void describe(gb::Records<Achievement>& d) {
        d.field("Key", &Achievement::Key)
            .field("Name", &Achievement::Name)
            .field("Description", &Achievement::Description)
            .field("IconIncomplete", &Achievement::IconIncomplete)
            .field("IconComplete", &Achievement::IconComplete)
            .field("RewardPoints", &Achievement::RewardPoints)
            .field("TargetProgress", &Achievement::TargetProgress);
    }

    // Reached: the progress has come up to the target.
    bool reached(float progress) const { return progress >= TargetProgress; }
};
