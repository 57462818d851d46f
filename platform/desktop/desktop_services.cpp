#include "platform/desktop/desktop_services.h"

#include "platform/engine/world.h"

namespace gb {

void DesktopServices::attach(World& world) {
    world.add_system(notifier_);
    world.add_system(analytics_);
    world.add_system(share_);
    world.add_system(clock_);
}

}  // namespace gb
