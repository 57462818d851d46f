#pragma once
// Reaching a screen's controller by its class name. The drag and tilt
// scripts serve screens whose controllers they cannot depend on, so they
// name the class they talk to: whatever script is registered under that name
// and running on the screen is the live instance they call, by method name.
#include <string_view>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class Script;
class World;
}  // namespace gb

namespace kitchen {

// The first script of the named class on an active object, enabled or not;
// nullptr when the registry knows no such class or none is running.
gb::Script* find_live_script(gb::World& world, std::string_view class_name);

// The object wired into the named field of `script`, as its class describes
// it (an object field, or a component field: the component's object); empty
// when the class has no such field.
gb::Ref<gb::GameObject> object_field(const gb::Script& script, std::string_view field);

}  // namespace kitchen
