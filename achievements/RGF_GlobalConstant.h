#pragma once
// Values the achievement scripts share across scenes.
class RGF_GlobalConstant {
public:
    // Rewards reached and not yet claimed, shown on the achievements button.
    // Counted from the store (see AchievementManager::RecountWaiting), so it
    // is right from the first frame of a run, panel opened or not.
    static inline int notificationCount = 0;
};
