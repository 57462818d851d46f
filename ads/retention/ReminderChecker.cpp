/*
 * Adds up frame time and calls ShowDueReminders on the first frame, then once per 120 gathered
 * seconds, until a call fails.
 */
#include "ads/retention/ReminderChecker.h"

#include "ads/retention/retention_ops.h"

namespace retention {

void ReminderChecker::on_animate(gb::World& world, double dt) {
    if (given_up_) return;
    since_check_ += dt;
    if (checked_once_ && since_check_ < kEverySeconds) return;
    checked_once_ = true;
    since_check_ = 0;
    if (ShowDueReminders(world) == ShowResult::failed) given_up_ = true;
}

}  // namespace retention
