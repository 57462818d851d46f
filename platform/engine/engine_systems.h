#pragma once
// The engine services that take part in every frame, owned together and
// added to a world in frame order. Keep it alive longer than the world.
#include <memory>

namespace gb {

class World;
class PointerSystem;
class TweenSystem;
class AnimationSystem;
class ParticleSystem;
class SoundSystem;
class OverlapSystem;
class LivePictures;

class EngineSystems {
public:
    EngineSystems();
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    void attach(World& world);

    PointerSystem& pointer() { return *pointer_; }
    TweenSystem& tweens() { return *tweens_; }
    AnimationSystem& animations() { return *animations_; }
    ParticleSystem& particles() { return *particles_; }
    SoundSystem& sounds() { return *sounds_; }
    OverlapSystem& overlaps() { return *overlaps_; }
    LivePictures& live_pictures() { return *live_pictures_; }

private:
    std::unique_ptr<PointerSystem> pointer_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<AnimationSystem> animations_;
    std::unique_ptr<ParticleSystem> particles_;
    std::unique_ptr<SoundSystem> sounds_;
    std::unique_ptr<OverlapSystem> overlaps_;
    std::unique_ptr<LivePictures> live_pictures_;
};

}  // namespace gb
