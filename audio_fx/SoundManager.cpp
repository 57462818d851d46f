/*
 * Makes the first manager to start the run's single one, and plays its two particle effects on
 * request. on_start looks the emitters up by name; a request for an effect whose reference is
 * empty does nothing.
 */
#include "audio_fx/SoundManager.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"

void SoundManager::on_start() {
    if (SoundManager* live = Instance.get(); live && live != this) return;
    Instance = gb::Ref<SoundManager>(std::static_pointer_cast<SoundManager>(shared_from_this()));
    gb::World& w = world();
    // Instance is static and outlasts the scene, so the object it refers to has to outlast it too.
    w.keep_across_loads(game_object());
    if (gb::ParticleEmitter* task = _TaskCompletePart.get(); task && task->owner())
        w.keep_across_loads(*task->owner());
    if (gb::GameObject* level = w.find(kLevelComplete)) w.keep_across_loads(*level);
    // An emitter found by name replaces the one set in the scene; if none is found, the field
    // stays as it was.
    if (gb::GameObject* task = w.find(kTaskComplete))
        if (auto* e = task->get<gb::ParticleEmitter>())
            _TaskCompletePart = gb::Ref<gb::ParticleEmitter>(std::static_pointer_cast<gb::ParticleEmitter>(e->shared_from_this()));
    if (gb::GameObject* level = w.find(kLevelComplete))
        if (auto* e = level->get<gb::ParticleEmitter>())
            _LevelCompletePart = gb::Ref<gb::ParticleEmitter>(std::static_pointer_cast<gb::ParticleEmitter>(e->shared_from_this()));
}

void SoundManager::TaskCompleteParticel() {
    if (gb::ParticleEmitter* e = _TaskCompletePart.get()) e->play();
}

void SoundManager::LevelCompleteParticel() {
    if (gb::ParticleEmitter* e = _LevelCompletePart.get()) e->play();
}
