#include "platform/engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace {

using gb::ParticleEmitter;

constexpr double kFrame = 1.0 / 60.0;

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() { w.add_system(particles); }
    ParticleEmitter& emitter(float rate, int burst, float lifetime) {
        auto& o = w.create("hit");
        auto& e = o.add<ParticleEmitter>();
        e.rate = rate;
        e.burst = burst;
        e.lifetime = lifetime;
        return e;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }

    gb::ScriptRegistry reg;
    gb::World w{reg};
    gb::ParticleSystem particles;
};

TEST_F(ParticlesTest, BurstCountAndLifetimeExpiry) {
    struct Case {
        const char* name;
        int burst;
        float lifetime;
        int frames_alive;  // frames after the emitting one with the particles still there
    };
    const Case cases[] = {
        {"five for a second", 5, 1.0f, 59},
        {"twelve for a quarter second", 12, 0.25f, 14},
        {"one for one frame", 1, static_cast<float>(kFrame), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& e = emitter(0, c.burst, c.lifetime);
        e.play();
        frames(1);
        EXPECT_EQ(e.particles().size(), static_cast<size_t>(c.burst));
        frames(c.frames_alive);
        EXPECT_EQ(e.particles().size(), static_cast<size_t>(c.burst));
        frames(1);
        EXPECT_EQ(e.particles().size(), 0u);
        EXPECT_TRUE(e.is_playing());  // no duration: emitting (at rate 0) until stopped
        w.destroy_now(e.game_object());
    }
}

TEST_F(ParticlesTest, RateEmitsPerSecondAndDurationEndsEmission) {
    auto& e = emitter(30, 0, 10);
    e.duration = 0.5f;
    e.play();
    frames(15);
    EXPECT_EQ(e.particles().size(), 7u);  // 15 frames at half a particle a frame
    frames(15);
    EXPECT_EQ(e.particles().size(), 15u);
    EXPECT_FALSE(e.is_playing());
    EXPECT_TRUE(e.alive());
    frames(30);
    EXPECT_EQ(e.particles().size(), 15u);
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    auto& e = emitter(60, 3, 0.5f);
    e.play();
    frames(10);
    EXPECT_EQ(e.particles().size(), 13u);  // the burst and one a frame
    e.stop();
    EXPECT_FALSE(e.is_playing());
    frames(10);
    EXPECT_EQ(e.particles().size(), 13u);  // none new, none old enough to go
    frames(20);
    EXPECT_EQ(e.particles().size(), 0u);
    EXPECT_FALSE(e.alive());

    e.play();
    frames(5);
    EXPECT_FALSE(e.particles().empty());
    e.clear();
    EXPECT_TRUE(e.particles().empty());
    EXPECT_TRUE(e.is_playing());
}

TEST_F(ParticlesTest, ParticlesLiveInWorldSpaceAndFall) {
    auto& e = emitter(0, 1, 5);
    e.start_speed = 2;
    e.direction = 0;  // along +x
    e.gravity = 6;
    e.start_size = 1;
    e.end_size = 0;
    e.game_object().set_position({3, 4, 0});
    e.play();
    frames(1);
    ASSERT_EQ(e.particles().size(), 1u);
    EXPECT_EQ(e.particles()[0].position, (gb::Vec3{3, 4, 0}));
    e.game_object().set_position({-10, 0, 0});  // moving the emitter leaves it where it is
    frames(30);
    const gb::Particle& p = e.particles()[0];
    EXPECT_NEAR(p.position.x, 3 + 2 * 0.5, 1e-4);
    EXPECT_LT(p.position.y, 4);
    EXPECT_NEAR(p.velocity.y, -6 * 0.5, 1e-4);
    EXPECT_NEAR(p.size, 0.9f, 1e-4);  // half a second of five
    e.play();  // scripts move it and play it again: the next burst starts at the new place
    frames(1);
    ASSERT_EQ(e.particles().size(), 2u);
    EXPECT_EQ(e.particles()[1].position, (gb::Vec3{-10, 0, 0}));
}

TEST_F(ParticlesTest, SpreadAndRadiusStayWithinTheirBounds) {
    auto& e = emitter(0, 200, 5);
    e.start_speed = 1;
    e.direction = 90;
    e.spread = 60;
    e.radius = 0.5f;
    e.play();
    frames(1);
    ASSERT_EQ(e.particles().size(), 200u);
    float min_x = 1, max_x = -1;
    for (auto& p : e.particles()) {
        // within 30 degrees of straight up: |vx| <= sin 30, vy >= cos 30
        EXPECT_LE(std::fabs(p.velocity.x), 0.5f + 1e-4f);
        EXPECT_GE(p.velocity.y, 0.866f - 1e-3f);
        EXPECT_LE(p.position.length(), 0.5f + 1e-4f);  // born this frame, not moved yet
        min_x = std::min(min_x, p.velocity.x);
        max_x = std::max(max_x, p.velocity.x);
    }
    EXPECT_LT(min_x, -0.3f);  // the spread is used, not a single direction
    EXPECT_GT(max_x, 0.3f);
}

TEST_F(ParticlesTest, StorageIsFixedAndAFullEmitterSkips) {
    auto& e = emitter(600, 8, 10);
    e.max_particles = 20;
    e.play();
    frames(1);
    const gb::Particle* storage = e.particles().data();
    frames(60);
    EXPECT_EQ(e.particles().size(), 20u);
    EXPECT_EQ(e.particles().data(), storage);  // never grown
}

TEST_F(ParticlesTest, HiddenEmittersFreezeAndPlayOnStartReplays) {
    auto& e = emitter(0, 4, 1);
    e.play_on_start = true;
    frames(1);
    EXPECT_EQ(e.particles().size(), 4u);
    frames(29);
    e.game_object().set_active(false);
    frames(60);
    EXPECT_EQ(e.particles().size(), 4u);  // frozen, not aged
    EXPECT_NEAR(e.particles()[0].age, 29 * kFrame, 1e-4);
    e.game_object().set_active(true);
    frames(1);
    ASSERT_EQ(e.particles().size(), 4u);  // shown again: cleared and played afresh
    EXPECT_FLOAT_EQ(e.particles()[0].age, 0);
}

TEST_F(ParticlesTest, CopiesCarrySettingsNotParticles) {
    auto& e = emitter(0, 6, 1);
    e.play();
    frames(1);
    auto& copy = w.instantiate(e.game_object());
    auto* ce = copy.get<ParticleEmitter>();
    ASSERT_NE(ce, nullptr);
    EXPECT_TRUE(ce->particles().empty());
    EXPECT_FALSE(ce->is_playing());
    EXPECT_EQ(ce->burst, 6);
}

}  // namespace
