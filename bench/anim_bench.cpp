// What animations, particles, sound sources and mask queries add to a frame.
// Each case runs World::step over the same 500 objects; the floors are an
// empty world and the 500 objects with nothing on them. The last lines print
// each case as a ratio of the floors, and every case reports the heap
// allocations per frame it made in the steady state (the goal is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_count.h"
#include "bench/ratio_reporter.h"
#include "platform/engine/animation.h"
#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObjects = 500;

struct Beat : gb::Script {
    int beats = 0;
    void Beat_() { ++beats; }
    static void describe(gb::Describe<Beat>& d) { d.method("Beat", &Beat::Beat_); }
};

gb::AnimKey key(float t, gb::Vec3 v) {
    gb::AnimKey k;
    k.time = t;
    k.vec = v;
    return k;
}

struct Scene {
    gb::ScriptRegistry registry;
    gb::RecordingMixer mixer;
    gb::AnimationSystem anims;
    gb::ParticleSystem particles;
    gb::SoundSystem sounds;
    gb::World world{registry};
    std::vector<gb::GameObject*> objs;

    explicit Scene(bool with_objects) {
        registry.add<Beat>("Beat");
        world.set_mixer(&mixer);
        world.add_system(anims);
        world.add_system(particles);
        world.add_system(sounds);
        if (!with_objects) return;
        gb::GameObject& root = world.create("root");
        for (int i = 0; i < kObjects; ++i) {
            gb::GameObject& o = world.create("o", &root);
            o.set_position({float(i % 25), float(i / 25), 0});
            auto& eye = world.create("eye", &o);
            eye.add<gb::Sprite>();
            objs.push_back(&o);
        }
    }

    // Every object bobs, turns and blinks in a one-second loop with an event per pass.
    void animate() {
        gb::AnimState s;
        s.name = "Idle";
        s.length = 1;
        s.loop = true;
        gb::AnimTrack pos, rot, alpha;
        pos.property = gb::AnimProperty::Position;
        pos.keys = {key(0, {0, 0, 0}), key(0.5f, {0, 0.3f, 0}), key(1, {0, 0, 0})};
        rot.property = gb::AnimProperty::Rotation;
        rot.keys = {key(0, {-5, 0, 0}), key(1, {5, 0, 0})};
        alpha.path = "eye";
        alpha.property = gb::AnimProperty::Alpha;
        alpha.keys = {key(0, {1, 0, 0}), key(0.9f, {1, 0, 0}), key(1, {0, 0, 0})};
        s.tracks = {pos, rot, alpha};
        s.events = {{0.5f, "Beat"}};
        for (size_t i = 0; i < objs.size(); ++i) {
            objs[i]->add<Beat>();
            auto& a = objs[i]->add<gb::Animation>();
            a.add_state(s);
            a.default_state = "Idle";
            a.speed = 1.0f + 0.001f * float(i % 50);
        }
    }

    // One emitter in ten pours 60 particles a second that live two seconds.
    void emit() {
        for (size_t i = 0; i < objs.size(); i += 10) {
            auto& e = objs[i]->add<gb::ParticleEmitter>();
            e.rate = 60;
            e.lifetime = 2;
            e.spread = 40;
            e.gravity = 3;
            e.end_size = 0;
            e.max_particles = 150;
            e.play_on_start = true;
        }
    }

    // Every object carries a sound source; one in five loops a clip.
    void sound() {
        for (size_t i = 0; i < objs.size(); ++i) {
            auto& s = objs[i]->add<gb::SoundSource>();
            s.set_clip("Sound/click1");
            s.loop = true;
            s.play_on_start = i % 5 == 0;
        }
    }
};

void steady_frames(benchmark::State& state, Scene& s) {
    for (int i = 0; i < 120; ++i) s.world.step(kFrame);  // past start-up and the first passes
    const long before = bench_allocations();
    for (auto _ : state) s.world.step(kFrame);
    report_allocations_per_frame(state, before);
}

void BM_EmptyStep(benchmark::State& state) {
    Scene s(false);
    steady_frames(state, s);
}

void BM_ObjectsStill(benchmark::State& state) {
    Scene s(true);
    steady_frames(state, s);
}

void BM_FiveHundredAnimations(benchmark::State& state) {
    Scene s(true);
    s.animate();
    steady_frames(state, s);
    if (s.objs[0]->get<Beat>()->beats == 0) state.SkipWithError("no events fired");
}

void BM_FiftyEmitters(benchmark::State& state) {
    Scene s(true);
    s.emit();
    steady_frames(state, s);
    size_t live = 0;
    for (size_t i = 0; i < s.objs.size(); i += 10)
        live += s.objs[i]->get<gb::ParticleEmitter>()->particles().size();
    state.counters["particles"] = double(live);
}

void BM_FiveHundredSoundSources(benchmark::State& state) {
    Scene s(true);
    s.sound();
    steady_frames(state, s);
    if (s.mixer.playing_count() != kObjects / 5) state.SkipWithError("sources not playing");
}

// The creaming check: 150 stamps on the cream and ten visible_at queries a frame.
void BM_VisibleAtWith150Stamps(benchmark::State& state) {
    Scene s(true);
    auto& cream_obj = s.world.create("cream");
    auto& cream = cream_obj.add<gb::Sprite>();
    cream.mask_interaction = gb::MaskInteraction::VisibleInsideMask;
    auto& parent = s.world.create("ParentObj");
    parent.set_scale({0.02f, 0.02f, 1});
    for (int i = 0; i < 150; ++i) {
        auto& st = s.world.create("stamp(Clone)", &parent);
        st.add<gb::PictureMask>();
        st.set_scale({42, 42, 1});
        st.set_world_position({float(i % 15) * 0.3f, float(i / 15) * 0.3f, -2});
    }
    for (int i = 0; i < 120; ++i) s.world.step(kFrame);
    const long before = bench_allocations();
    long hits = 0;
    for (auto _ : state) {
        s.world.step(kFrame);
        for (int q = 0; q < 10; ++q) hits += gb::visible_at(cream, {float(q) * 0.5f, 1.0f, 0});
    }
    benchmark::DoNotOptimize(hits);
    report_allocations_per_frame(state, before);
}

BENCHMARK(BM_EmptyStep);
BENCHMARK(BM_ObjectsStill);
BENCHMARK(BM_FiveHundredAnimations);
BENCHMARK(BM_FiftyEmitters);
BENCHMARK(BM_FiveHundredSoundSources);
BENCHMARK(BM_VisibleAtWith150Stamps);

}  // namespace

int main(int argc, char** argv) {
    std::vector<gb::bench::Ratio> ratios;
    for (const char* c : {"BM_FiveHundredAnimations", "BM_FiftyEmitters", "BM_FiveHundredSoundSources",
                          "BM_VisibleAtWith150Stamps"})
        for (const char* floor : {"BM_EmptyStep", "BM_ObjectsStill"})
            ratios.push_back({c, floor, gb::bench::Clock::Real});
    return gb::bench::run_benchmarks_with_ratios(argc, argv, ratios, /*interleave=*/false);
}
