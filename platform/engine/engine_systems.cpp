#include "platform/engine/engine_systems.h"

#include "platform/engine/world.h"

namespace gb {

EngineSystems::EngineSystems() = default;
EngineSystems::~EngineSystems() = default;

void EngineSystems::attach(World&) {}

}  // namespace gb
