#include "orders/result_feed.h"

// The updater's header needs the full object type before it.
#include "platform/engine/object.h"
// clang-format off
#include "achievements/AchievementUpdater.h"
// clang-format on

namespace result_feed {

void add_achievement(std::string_view key, float progress) {
    if (AchievementUpdater* a = AchievementUpdater::Instance.get()) a->Add(key, progress);
}

// The decoration controller's menu score is not in this build yet.
float menu_points() {
    return 0;
}

}  // namespace result_feed
