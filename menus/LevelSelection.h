#pragma once
// The level ladder ("levelSelecion"): 25 level buttons in level order, shown
// by the stored progress "levelNo" = L. Levels below L are passed, level L is
// the newest one, the rest stay locked with their buttons off. Child 0 of each
// level button is its lock badge, shrunk away once the level is open.
#include <utility>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class LevelLock;

class LevelSelection : public gb::Script {
public:
    std::vector<gb::Ref<gb::GameObject>> levels;
    std::vector<gb::AssetName> perched_level_images;   // a level already passed
    std::vector<gb::AssetName> newUnLock_level_images;  // the newest opened level
    gb::Ref<gb::SoundSource> clickSound;
    gb::Ref<gb::SoundSource> lockedSound;  // a tap on a level not reached yet

    static void describe(gb::Describe<LevelSelection>& d) {
        d.field("levels", &LevelSelection::levels)
            .field("perched_level_images", &LevelSelection::perched_level_images)
            .field("newUnLock_level_images", &LevelSelection::newUnLock_level_images)
            .field("clickSound", &LevelSelection::clickSound)
            .field("lockedSound", &LevelSelection::lockedSound)
            .method("Select_level", &LevelSelection::Select_level)
            .method("Locked_level", &LevelSelection::Locked_level);
    }

    void on_start() override;
    // A coin lock bought here opens its level's look at once.
    void on_frame() override;

    // Starts level `ln` (0-based) from the main menu's level tables.
    void Select_level(int ln);
    // A shut level: a "not yet" sound and a wiggle of its lock.
    void Locked_level(int ln);

private:
    void show_level(size_t i, const std::vector<gb::AssetName>& pictures);
    static LevelLock* coin_lock(const gb::GameObject& level);
    // Coin locks of levels above the progress, still to be bought.
    std::vector<std::pair<size_t, gb::Ref<LevelLock>>> unbought_;
};
