#pragma once
// The scripts address many scene objects by name only for one component of
// each: its picture, its sound, its effect. A missing object or component
// reads as nullptr, so callers skip what a scene does not have.
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

template <class C>
C* named_component(const gb::World& world, std::string_view name) {
    gb::GameObject* obj = world.find(name);
    return obj ? obj->get<C>() : nullptr;
}

// Switches the named object's component on or off, when it is there.
template <class C>
void switch_named(const gb::World& world, std::string_view name, bool on) {
    if (C* c = named_component<C>(world, name)) c->set_enabled(on);
}
