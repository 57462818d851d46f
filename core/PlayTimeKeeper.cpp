/*
 * Adds up frame time while a play scene is showing and, once the stored limit is reached, swaps a
 * following scene for the rest screen. on_frame raises due_ and acts on it only when the engine's
 * switch count has changed; grant_more_time clears both the count and the flag.
 */
#include "core/PlayTimeKeeper.h"

#include "core/corner_settings.h"
#include "core/scene_names.h"
#include "platform/engine/scenes.h"
#include "platform/engine/world.h"

gb::Ref<PlayTimeKeeper> PlayTimeKeeper::Instance;
float PlayTimeKeeper::played_seconds = 0;

void PlayTimeKeeper::on_created() {
    if (PlayTimeKeeper* live = Instance.get(); live && live != this) {
        world().destroy_now(game_object());
        return;
    }
    Instance = gb::Ref<PlayTimeKeeper>(std::static_pointer_cast<PlayTimeKeeper>(shared_from_this()));
    world().keep_across_loads(game_object());
    seen_switches_ = world().scenes().switch_count();
}

bool PlayTimeKeeper::counting() const {
    const std::string& now = world().scenes().current();
    // The rest screen and the grown-ups' own screen are not play.
    return now != restScene && now != scene::parents_corner;
}

void PlayTimeKeeper::on_frame() {
    gb::World& w = world();
    if (!w.has_store()) return;
    const uint64_t switches = w.scenes().switch_count();
    const bool moved_on = switches != seen_switches_;
    // Stored before any branch, so a switch seen while the limit is off is not taken for a new one
    // later.
    seen_switches_ = switches;

    const int minutes = corner_settings::play_minutes(w.store());
    if (minutes == 0) {
        due_ = false;
    } else if (counting()) {
        if (moved_on && due_) {
            // The step that was running has ended: rest instead of going on.
            due_ = false;
            w.scenes().load(restScene);
            return;
        }
        played_seconds += static_cast<float>(dt());
        // At 15 minutes this is 900 seconds.
        if (played_seconds >= static_cast<float>(minutes) * 60.0f) due_ = true;
    }
}

void PlayTimeKeeper::grant_more_time() {
    played_seconds = 0;
    if (PlayTimeKeeper* k = Instance.get()) k->due_ = false;
}
