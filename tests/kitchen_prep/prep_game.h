#pragma once
// A headless game on this folder's fixture scenes, with the kitchen helpers
// registered next to stand-ins for the controllers they call: mixing
// controllers that record their pour sequences, a filling controller that
// counts spoon resets, and a prop script that accepts drops on the bowl.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kitchen/prep/PourFlags.h"
#include "kitchen/prep/register.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"

namespace prep_test {

inline const std::string kScenes = std::string(GB_SOURCE_DIR) + "/tests/kitchen_prep/scenes";

// A mixing controller that records which pour sequences were started.
class PourRecorder : public gb::Script, public PourFlags {
public:
    std::vector<std::string> pours;

protected:
    // Notes the start at once, as the first step of a real pour would run.
    gb::Task pour(std::string name) {
        pours.push_back(name);
        co_return;
    }
};

// One type per recipe, since the registry takes each type once.
template <int Recipe>
class RecordingMixer : public PourRecorder {
public:
    gb::Ref<gb::GameObject> fruit_hand;

    static void describe(gb::Describe<RecordingMixer>& d) {
        d.field("fruit_hand", &RecordingMixer::fruit_hand)
            .method("Adding_item", &RecordingMixer::Adding_item)
            .method("Adding_suger", &RecordingMixer::Adding_suger)
            .method("Adding_BakingPowder", &RecordingMixer::Adding_BakingPowder)
            .method("Adding_flour", &RecordingMixer::Adding_flour)
            .method("Adding_milk", &RecordingMixer::Adding_milk)
            .method("Adding_water", &RecordingMixer::Adding_water);
    }

    gb::Task Adding_item() { return pour("Adding_item"); }
    gb::Task Adding_suger() { return pour("Adding_suger"); }
    gb::Task Adding_BakingPowder() { return pour("Adding_BakingPowder"); }
    gb::Task Adding_flour() { return pour("Adding_flour"); }
    gb::Task Adding_milk() { return pour("Adding_milk"); }
    gb::Task Adding_water() { return pour("Adding_water"); }
};
using CakeMixer = RecordingMixer<0>;
using CupcakeMixer = RecordingMixer<1>;
using CookiesMixer = RecordingMixer<2>;

// The cupcake filling controller's spoon reset, counted.
class FillingRecorder : public gb::Script {
public:
    int spoon_resets = 0;
    static void describe(gb::Describe<FillingRecorder>& d) {
        d.method("MouseUp_func", &FillingRecorder::MouseUp_func);
    }
    void MouseUp_func() { ++spoon_resets; }
};

// A prop script that accepts a drop on "bowl" the way the ingredient scripts
// do: it removes the prop's drag script and switches its touch area off.
class DropOnBowl : public gb::Script {
public:
    bool accepted = false;
    static void describe(gb::Describe<DropOnBowl>&) {}
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
};

// The three controllers' stand-ins under the names the tilt and drag
// scripts look for.
inline void register_stand_ins(gb::ScriptRegistry& r) {
    r.add<CakeMixer>("cake_Controler_MN");
    r.add<CupcakeMixer>("cupcake_mixing_controler");
    r.add<CookiesMixer>("cookies_Mixing_controler_MN");
    r.add<FillingRecorder>("cupcake_cupFilling_controler");
    r.add<DropOnBowl>("DropOnBowl");
}

inline gb::Game::Options options(std::function<void(gb::ScriptRegistry&)> stand_ins = register_stand_ins) {
    gb::Game::Options o;
    o.scenes_dir = kScenes;
    o.register_scripts = [stand_ins](gb::ScriptRegistry& r) {
        register_kitchen_prep_helpers(r);
        stand_ins(r);
    };
    return o;
}

// A loaded fixture scene; the test fails at once when it does not load.
class PrepGame {
public:
    explicit PrepGame(const char* scene,
                      std::function<void(gb::ScriptRegistry&)> stand_ins = register_stand_ins);

    gb::Game g;
    gb::GameObject& obj(const char* name);
    template <class T>
    T& script(const char* name) {
        T* s = obj(name).get<T>();
        if (!s) throw std::logic_error(std::string("no such script on ") + name);
        return *s;
    }
};

}  // namespace prep_test
