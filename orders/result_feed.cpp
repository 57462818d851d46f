#include "orders/result_feed.h"

// The achievement updater and the decoration controller are not in this
// build yet: progress is dropped and the menu score reads 0.
namespace result_feed {

void add_achievement(std::string_view, float) {}

float menu_points() {
    return 0;
}

}  // namespace result_feed
