/*
 * Finds objects by name and starts a move, particles or a sound on them; a missing object or
 * component is skipped, so a scene may lack them.
 */
#include "menus/scene_moves.h"

#include "core/named_objects.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"

namespace scene_moves {

gb::Tween move_to(gb::World& world, std::string_view name, float x, float y, double seconds, gb::Ease ease) {
    gb::GameObject* obj = world.find(name);
    if (!obj) return {};
    // The target takes its z from the object's present position, so only x and y change.
    return gb::tween::move(*obj, {x, y, obj->world_position().z}, seconds).ease(ease);
}

void play_particles(gb::World& world, std::string_view name) {
    if (auto* p = named_component<gb::ParticleEmitter>(world, name)) p->play();
}

void play_sound(gb::World& world, std::string_view name) {
    if (auto* s = named_component<gb::SoundSource>(world, name)) s->play();
}

gb::Tween bring_in_next(gb::World& world) {
    return move_to(world, "next", kNextX, kNextY, 1.0, gb::Ease::OutBounce);
}

void play_task_sounds(gb::World& world) {
    play_sound(world, "task5");
    play_sound(world, "task4");
}

}  // namespace scene_moves
