#pragma once
// The fixture scene scenes/fixture_visuals.json loaded the way the game loads
// any scene, plus one picture that no file provides (kept out of the scene
// file so that the scene check of every scene stays clean).
#include <memory>
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/animation.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb::test {

inline constexpr const char* kFixtureScene = "fixture_visuals";
inline constexpr const char* kMissingPicture = "fixture_no_such_picture";

struct FixtureWorld {
    ScriptRegistry registry;
    ComponentCodecs codecs;
    std::unique_ptr<JsonSceneSource> source;
    World world{registry};
    AnimationSystem animations;
    ParticleSystem particles;
    SoundSystem sounds;

    explicit FixtureWorld(const std::string& scenes_dir = GB_SOURCE_DIR "/scenes") {
        register_engine_codecs(codecs);
        source = std::make_unique<JsonSceneSource>(scenes_dir, registry, codecs);
        world.scenes().set_source(source.get());
        world.add_system(animations);
        world.add_system(particles);
        world.add_system(sounds);
    }

    // Loads the fixture scene and adds the missing picture; false on bad data.
    bool load() {
        if (!world.scenes().load_now(kFixtureScene)) return false;
        auto& o = world.create("missing_picture");
        o.set_position({-2.6f, -0.9f, 0});
        auto& s = o.add<Sprite>();
        s.picture = kMissingPicture;
        s.order = 4;
        return true;
    }
};

}  // namespace gb::test
