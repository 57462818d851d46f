#pragma once
// Moves of the title and scene-end scripts: objects found by name, sent to a
// world x, y at their own depth, and the sounds and particles they start.
#include <string_view>
#include <typeindex>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace scene_moves {

// Adds a motion effect to an object at run time, bound to its registered
// class so that it is named and copied like one loaded from scene data.
template <class Effect>
void add_effect(gb::GameObject& obj) {
    const gb::ScriptRegistry& registry = obj.world().registry();
    if (const gb::ScriptClass* c = registry.find(std::type_index(typeid(Effect))))
        obj.add_component(registry.create(c->name));
    else
        obj.add<Effect>();
}

// A move to world (x, y) keeping the object's depth; an empty tween when the
// object is not there.
gb::Tween move_to(gb::World& world, std::string_view name, float x, float y, double seconds, gb::Ease ease);
// Plays the particles / the sound of the named object when it has them.
void play_particles(gb::World& world, std::string_view name);
void play_sound(gb::World& world, std::string_view name);

// The scene-end move shared by MainMenu and scenefinish: "next" bounces to
// its place; the two task sounds play.
inline constexpr float kNextX = 8.91f;
inline constexpr float kNextY = -1.14f;
gb::Tween bring_in_next(gb::World& world);
void play_task_sounds(gb::World& world);

}  // namespace scene_moves
