/*
 * Hands the desktop services to the world as systems, with one of two clocks: the computer's, or
 * one built on the world itself.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/engine/world.h"

namespace gb {

void DesktopServices::attach(World& world, bool replayable_calendar) {
    world.add_system(notifier_);
    world.add_system(analytics_);
    world.add_system(share_);
    if (replayable_calendar) {
        replay_clock_ = std::make_unique<GameTimeWallClock>(world);
        world.add_system(*replay_clock_);
    } else {
        world.add_system(clock_);
    }
}

}  // namespace gb
