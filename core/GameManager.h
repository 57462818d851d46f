#pragma once
// The game's state that outlives every scene: a plain object, made on first
// use and kept until the app ends. Nothing here is saved; the persistent
// store is the only state that survives a restart.
#include "platform/engine/math.h"

class GameManager {
public:
    // The one GameManager, created on the first call.
    static GameManager& Instance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // levelNo while the free-mode cake is no level (one from the menu book).
    static constexpr int kNoLevel = -1;

    // Index (0-based) of the free-mode level being played; kNoLevel for a recipe cake.
    int levelNo = 0;
    // Only a level's cake shows the level banner and counts as level progress.
    bool playing_level() const { return levelNo >= 0; }
    // Eating is allowed: the finished cake reacts to taps.
    bool is_active = false;
    // Coins earned since the coin bar of the current scene started.
    int _TotalEarnCoin = 0;
    // World position of the object being dragged, taken when it was pressed.
    gb::Vec3 is_old_position{};

private:
    GameManager() = default;
};
