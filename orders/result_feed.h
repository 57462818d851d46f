#pragma once
// What the result stars hand to the other subsystems: achievement progress
// and the menu score of the decoration step. Both are skipped quietly when
// the scene has no achievement updater.
#include <string_view>

namespace gb {
class World;
}

namespace result_feed {

void add_achievement(std::string_view key, float progress);
// The menu score on the 0..10 scale, as the decoration step set it.
float menu_points();

}  // namespace result_feed
