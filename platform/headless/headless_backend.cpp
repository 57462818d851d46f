/*
 * Connects the world to recorders that this backend owns, and lets pump report when the host has
 * asked to quit.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace gb {

void HeadlessBackend::attach(World& world) {
    world.set_host(&host_);
    world.set_mixer(&mixer_);
}

bool HeadlessBackend::pump(InputState& input) {
    input.begin_frame();
    return !host_.quit_requested;
}

}  // namespace gb
