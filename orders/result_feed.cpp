#include "orders/result_feed.h"

// The updater's header needs the full object type before it.
#include "platform/engine/object.h"
// clang-format off
#include "achievements/AchievementUpdater.h"
// clang-format on
#include "kitchen/finish/decoration_controler_script.h"

namespace result_feed {

void add_achievement(std::string_view key, float progress) {
    if (AchievementUpdater* a = AchievementUpdater::Instance.get()) a->Add(key, progress);
}

float menu_points() {
    return decoration_controler_script::menu_points;
}

}  // namespace result_feed
