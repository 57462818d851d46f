#pragma once
// Particle effects: an emitter on an object throws out small pictures that
// live in world space (moving the emitter leaves live particles where they
// are). Lengths, speeds and sizes are in the units of the space the emitter
// sits in: world units, or reference pixels under a UI canvas.
//
// play() emits `burst` particles at once and then `rate` per second until
// stop() or, with a duration, until that many seconds have passed. stop()
// lets live particles finish; clear() removes them. Particle storage is
// allocated once (max_particles); a full emitter skips new particles.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_list.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class World;

struct Particle {
    Vec3 position{};  // world space
    Vec2 velocity{};  // per second
    float age = 0;    // seconds
    float size = 0;   // current, between start and end size by age
    Color color{};    // current, between start and end colour by age
};

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
public:
    static constexpr const char* kKind = "ParticleEmitter";
    const char* kind() const override { return kKind; }

    ParticleEmitter() = default;
    // A copy has the settings only: no particles, not playing.
    ParticleEmitter(const ParticleEmitter& other);

    // --- settings
    float rate = 10;     // particles per second while emitting
    int burst = 0;       // particles at each play()
    float duration = 0;  // seconds of emission after play(); 0 = until stop()
    float lifetime = 1;  // seconds
    float start_speed = 1;
    float direction = 90;  // degrees from +x, counter-clockwise, added to the object's world rotation
    float spread = 0;      // degrees; each particle leaves within direction +- spread / 2
    float radius = 0;      // particles start anywhere within this distance of the emitter
    float gravity = 0;     // pull towards -y, per second squared
    float start_size = 0.2f, end_size = 0.2f;
    Color start_color{}, end_color{};
    std::string picture;         // asset name
    bool play_on_start = false;  // plays whenever the object is shown
    int max_particles = 200;     // capacity, fixed at the first play

    // --- control
    void play();
    // No new particles; live ones finish their lives.
    void stop();
    // Removes every live particle (emission goes on if playing).
    void clear();
    // Emitting (a finished duration or stop() ends it).
    bool is_playing() const { return playing_; }
    // Emitting or with live particles.
    bool alive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Simulates dt seconds; called by ParticleSystem while the object is shown.
    void simulate(double dt);
    // Follows the object being shown and hidden (see play_on_start).
    void sync_shown();

protected:
    void on_attached() override;

private:
    void emit(int count);
    float random(float a, float b);  // the emitter's own stream: effects never disturb the game's

    // --- run-time state (not copied)
    std::vector<Particle> particles_;
    bool playing_ = false;
    int pending_burst_ = 0;   // emitted at the next step, where the emitter is by then
    double emitted_for_ = 0;  // seconds of emission since play()
    double owed_ = 0;         // fractional particles carried between frames
    bool shown_ = false;
    uint64_t seed_ = 0x9e3779b97f4a7c15ull;
};

// Simulates every shown emitter in the animation phase. Hidden emitters freeze.
class ParticleSystem : public System {
public:
    void on_animate(World& world, double dt) override;
    void track(ParticleEmitter& e) { list_.add(e); }

private:
    ComponentList<ParticleEmitter> list_;
};

}  // namespace gb
