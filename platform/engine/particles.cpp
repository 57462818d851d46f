/*
 * Simulates an emitter's small pictures one time step at a time. ParticleSystem::on_animate calls
 * simulate(), which first follows the object's visibility, then ages and moves live particles,
 * then emits the pending burst and the share due for this step. New particles therefore start at
 * age zero and first move on the next step. play() has to precede emission, since it reserves the
 * storage that emit() fills.
 */
#include "platform/engine/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace gb {

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame times
}

// A new setting must be added here by hand, or copies get its default. The run-time fields take
// their initialisers, so a copy also restarts the random sequence from the same seed.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : ComponentOf<ParticleEmitter>(o),
      rate(o.rate),
      burst(o.burst),
      duration(o.duration),
      lifetime(o.lifetime),
      start_speed(o.start_speed),
      direction(o.direction),
      spread(o.spread),
      radius(o.radius),
      gravity(o.gravity),
      start_size(o.start_size),
      end_size(o.end_size),
      start_color(o.start_color),
      end_color(o.end_color),
      picture(o.picture),
      play_on_start(o.play_on_start),
      max_particles(o.max_particles) {}

void ParticleEmitter::on_attached() {
    if (auto* sys = world().system<ParticleSystem>()) sys->track(*this);
}

float ParticleEmitter::random(float a, float b) {
    // xorshift64*: small, fast, and the same sequence on every run
    seed_ ^= seed_ >> 12;
    seed_ ^= seed_ << 25;
    seed_ ^= seed_ >> 27;
    uint64_t r = seed_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so u lies in [0, 1): r = 2^63 gives 2^23 / 2^24 = 0.5.
    float u = static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
    return a + (b - a) * u;
}

void ParticleEmitter::play() {
    if (particles_.capacity() < static_cast<size_t>(std::max(0, max_particles)))
        particles_.reserve(static_cast<size_t>(std::max(0, max_particles)));
    playing_ = true;
    pending_burst_ = std::max(0, burst);
    emitted_for_ = 0;
    owed_ = 0;
}

void ParticleEmitter::stop() {
    playing_ = false;
    pending_burst_ = 0;
}

void ParticleEmitter::clear() {
    particles_.clear();
    pending_burst_ = 0;
}

void ParticleEmitter::sync_shown() {
    const bool now = owner() && owner()->live() && owner()->active() && enabled() && !destroyed();
    if (now == shown_) return;
    shown_ = now;
    if (now && play_on_start) {
        // clear() also zeroes the pending burst, so it has to run before play() sets it.
        clear();
        play();
    }
}

void ParticleEmitter::emit(int count) {
    if (count <= 0) return;
    GameObject& obj = game_object();
    const Vec3 origin = obj.world_position();
    const float base = direction + obj.world_rotation();
    const size_t cap = std::min(particles_.capacity(), static_cast<size_t>(std::max(0, max_particles)));
    for (int i = 0; i < count && particles_.size() < cap; ++i) {
        Particle p;
        float angle = (base + random(-spread / 2, spread / 2)) * kDegToRad;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * start_speed;
        p.position = origin;
        if (radius > 0) {
            // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            float r = radius * std::sqrt(random(0, 1));
            float a = random(0, 360) * kDegToRad;
            p.position.x += r * std::cos(a);
            p.position.y += r * std::sin(a);
        }
        p.size = start_size;
        p.color = start_color;
        particles_.push_back(p);
    }
}

void ParticleEmitter::simulate(double dt) {
    sync_shown();
    if (!shown_) return;
    const float step = static_cast<float>(dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += step;
        if (p.age + kTimeSlack >= lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * step;
        p.position.x += p.velocity.x * step;
        p.position.y += p.velocity.y * step;
        float t = lifetime > 0 ? p.age / lifetime : 1.0f;
        p.size = lerp(start_size, end_size, t);
        p.color = lerp(start_color, end_color, t);
        ++i;
    }
    if (pending_burst_ > 0) {
        emit(pending_burst_);
        pending_burst_ = 0;
    }
    if (!playing_) return;
    double span = dt;
    // The last step counts just the time left: duration 0.1 with dt 0.06 gives spans of 0.06 and
    // 0.04.
    if (duration > 0) span = std::clamp(static_cast<double>(duration) - emitted_for_, 0.0, dt);
    emitted_for_ += dt;
    owed_ += std::max(0.0f, rate) * span;
    // At rate 10 and dt 0.016, owed_ gains 0.16 a step: the seventh reaches 1.12, emits one and
    // carries 0.12.
    int n = static_cast<int>(std::floor(owed_ + kTimeSlack));
    owed_ = std::max(0.0, owed_ - n);
    emit(n);
    if (duration > 0 && emitted_for_ + kTimeSlack >= duration) playing_ = false;
}

void ParticleSystem::on_animate(World& world, double dt) {
    list_.update(world, [dt](ParticleEmitter& e) { e.simulate(dt); });
}

}  // namespace gb
