/*
 * Creates one instance of each per-frame engine service and registers them with a world. The
 * constructor only builds them; nothing joins a world until attach is called, and the unique_ptr
 * members keep ownership afterwards.
 */
#include "platform/engine/engine_systems.h"

#include "platform/engine/animation.h"
#include "platform/engine/live_pictures.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/particles.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace gb {

EngineSystems::EngineSystems()
    : pointer_(std::make_unique<PointerSystem>()),
      tweens_(std::make_unique<TweenSystem>()),
      animations_(std::make_unique<AnimationSystem>()),
      particles_(std::make_unique<ParticleSystem>()),
      sounds_(std::make_unique<SoundSystem>()),
      overlaps_(std::make_unique<OverlapSystem>()),
      live_pictures_(std::make_unique<LivePictures>()) {}

// Defaulted here because the header only forward-declares the services, and unique_ptr needs the
// complete types to delete them.
EngineSystems::~EngineSystems() = default;

void EngineSystems::attach(World& world) {
    // Added in frame order: tweens move things before animations override them.
    world.add_system(*pointer_);
    world.add_system(*tweens_);
    world.add_system(*animations_);
    world.add_system(*particles_);
    world.add_system(*sounds_);
    world.add_system(*overlaps_);
    world.add_system(*live_pictures_);
}

}  // namespace gb
