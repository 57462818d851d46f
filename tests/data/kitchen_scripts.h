/*
 * Gives the scene-data tests two script classes and a ready loader. A test makes a SceneData on a
 * folder; its constructor fills a script registry and the component codecs, then builds the JSON
 * source from both. Scene files name Oven and Pantry as strings, and the describe table of each
 * class ties the names in the data to members, so a rename here has to be matched in the fixtures
 * and in the expected messages.
 */
#pragma once
// Script classes the scene-data fixtures under tests/fixtures/scenes/ use:
// one field of every kind and a list of each, and methods for buttons.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/codecs.h"
#include "platform/data/engine_codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb::test {

class Oven : public Script {
public:
    // Bake takes nothing and SetHeat takes an int, the two shapes a button's method and arg are
    // checked against. baked is not described, so scene data cannot set it; tests read it to count
    // calls.
    static void describe(Describe<Oven>& d) {
        d.field("heat", &Oven::heat).method("Bake", &Oven::Bake).method("SetHeat", &Oven::SetHeat);
    }
    int heat = 0;
    int baked = 0;
    void Bake() { ++baked; }
    void SetHeat(int h) { heat = h; }
};

class Pantry : public Script {
public:
    static void describe(Describe<Pantry>& d) {
        d.field("count", &Pantry::count)
            .field("weight", &Pantry::weight)
            .field("open", &Pantry::open)
            .field("label", &Pantry::label)
            .field("picture", &Pantry::picture)
            .field("jingle", &Pantry::jingle)
            .field("shelf", &Pantry::shelf)
            .field("oven", &Pantry::oven)
            .field("spot", &Pantry::spot)
            .field("tint", &Pantry::tint)
            .field("treat", &Pantry::treat)
            .field("jar", &Pantry::jar)
            .field("nothing", &Pantry::nothing)
            .field("counts", &Pantry::counts)
            .field("weights", &Pantry::weights)
            .field("flags", &Pantry::flags)
            .field("labels", &Pantry::labels)
            .field("pictures", &Pantry::pictures)
            .field("jingles", &Pantry::jingles)
            .field("shelves", &Pantry::shelves)
            .field("ovens", &Pantry::ovens)
            .field("spots", &Pantry::spots)
            .field("tints", &Pantry::tints);
    }
    // Data that leaves a field out keeps the value given here. The tests rely on -1 and "unset" to
    // tell such a field from one that was read.
    int count = -1;
    float weight = -1;
    bool open = false;
    std::string label = "unset";
    AssetName picture;
    SoundName jingle;
    Ref<GameObject> shelf;
    Ref<Oven> oven;
    Vec3 spot;
    Color tint;
    Ref<GameObject> treat;
    Ref<GameObject> jar;
    Ref<GameObject> nothing;
    std::vector<int> counts;
    std::vector<float> weights;
    // vector<bool> packs its bits and hands out proxies, so code filling this list cannot bind a
    // bool& to an element.
    std::vector<bool> flags;
    std::vector<std::string> labels;
    std::vector<AssetName> pictures;
    std::vector<SoundName> jingles;
    std::vector<Ref<GameObject>> shelves;
    std::vector<Ref<Oven>> ovens;
    std::vector<Vec3> spots;
    std::vector<Color> tints;
};

inline void register_kitchen_scripts(ScriptRegistry& reg) {
    reg.add<Oven>("Oven");
    reg.add<Pantry>("Pantry");
}

inline const std::filesystem::path& fixture_scenes() {
    static const std::filesystem::path dir = std::filesystem::path(GB_SOURCE_DIR) / "tests/fixtures/scenes";
    return dir;
}

// A registry, the engine's own component readers and a scene source on a folder.
struct SceneData {
    // registry and codecs must stay above source. Members are built in declaration order, and the
    // initializer of source fills both, through the comma operator, before passing them on.
    ScriptRegistry registry;
    ComponentCodecs codecs;
    JsonSceneSource source;

    explicit SceneData(const std::filesystem::path& dir = fixture_scenes())
        : source(dir, (register_kitchen_scripts(registry), registry),
                 (register_button_codec(codecs), register_visual_codecs(codecs), codecs)) {}

    // Builds a scene in a scratch world that never runs, as --check-scenes does.
    SceneCheck check(const std::string& name) {
        World scratch(registry);
        return source.check(scratch, name);
    }
};

}  // namespace gb::test
