// Scene data of animations, particles, sounds, masks and distortions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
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

namespace fs = std::filesystem;

// Gives the events two kinds of target: Next takes no argument and Pick takes an int, which the
// rejection cases play against each other.
struct Dough : gb::Script {
    // picked starts at -1 so that a call with 0 would still be noticed.
    int next = 0, picked = -1;
    void Next() { ++next; }
    void Pick(int i) { picked = i; }
    // Events in the scene data name their methods by these strings, and the loader checks them and
    // their arguments against this list.
    static void describe(gb::Describe<Dough>& d) {
        d.method("Next", &Dough::Next).method("Pick", &Dough::Pick);
    }
};

class AnimCodecsTest : public ::testing::Test {
protected:
    // Dough must be registered before a scene is built, because the scene data refers to the
    // script by that name. The process id in the folder name keeps test programs that run at the
    // same time out of each other's files.
    AnimCodecsTest() {
        reg.add<Dough>("Dough");
        gb::register_engine_codecs(codecs);
        dir = fs::temp_directory_path() / ("gb_anim_codecs_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~AnimCodecsTest() override {
        // With an error code, remove_all reports a failure there instead of throwing, which would
        // end the program from inside a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Builds a scene holding `objects` (a JSON array's contents); returns its errors.
    std::vector<std::string> build(const std::string& objects, gb::SceneContent& out) {
        fs::path file = dir / "t.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before build_file() reads it. Opening it also empties the file, so one test
        // can build many scenes under the same name.
        std::ofstream(file) << R"({"scene": "t", "objects": [)" << objects << "]}";
        gb::JsonSceneSource src(dir, reg, codecs);
        return src.build_file(w, file, out).errors;
    }
    // Returns an empty text when the scene has no errors, so a rejection case that was wrongly
    // accepted fails its search for the message.
    std::string first_error(const std::string& objects) {
        gb::SceneContent c;
        auto errors = build(objects, c);
        return errors.empty() ? "" : errors.front();
    }

    // The world is constructed from reg, so reg has to stay declared above it; it is then also
    // destroyed after the world.
    gb::ScriptRegistry reg;
    gb::ComponentCodecs codecs;
    gb::World w{reg};
    fs::path dir;
};

// An object named "dough" with a Dough script, a child "eye" with a sprite, and `member`.
std::string dough_with(const std::string& member) {
    // The member is pasted in after a comma, so it must be one or more complete JSON members
    // without a trailing comma, such as "particles": {"rate": 5}. A cut-off member would spoil the
    // whole file and not just this object.
    return R"({"name": "dough", "scripts": [{"class": "Dough"}],
               "children": [{"name": "eye", "sprite": {"picture": "eye"}}], )" +
           member + "}";
}

TEST_F(AnimCodecsTest, ReadsAWholeAnimation) {
    gb::SceneContent c;
    auto errors = build(dough_with(R"("animation": {"default": "Roll", "speed": 2, "states": {
        "Roll": {"length": 1.5, "tracks": [
            {"path": "eye", "property": "scale", "keys": [[0, 1], [1, [2, 3]]]},
            {"property": "position", "keys": [[0, [0, 0, -1]], [1.5, [4, 0, -1]]]},
            {"path": "eye", "property": "picture", "keys": [[0, "eye_open"], [0.5, "eye_shut"]]},
            {"path": "eye", "property": "color", "keys": [[0, "#ff000080"]]},
            {"path": "eye", "property": "active", "keys": [[1.2, false]]}],
          "events": [[0.5, "Pick", 3], [1.5, "Next"]]},
        "Idle": {"loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [2, 360]]}]}}})"),
                        c);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Only the dough is a root; "eye" hangs below it as a child, which is why tracks reach it by
    // path.
    ASSERT_EQ(c.roots.size(), 1u);
    auto* a = c.roots[0]->get<gb::Animation>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->default_state, "Roll");
    EXPECT_FLOAT_EQ(a->speed, 2);
    const gb::AnimState* roll = a->state("Roll");
    ASSERT_NE(roll, nullptr);
    EXPECT_FLOAT_EQ(roll->length, 1.5f);
    EXPECT_FALSE(roll->loop);
    ASSERT_EQ(roll->tracks.size(), 5u);
    EXPECT_EQ(roll->tracks[0].path, "eye");
    // The scale keys give one number and a pair, neither of which has a z, so the track leaves z
    // alone. The position track below has three components and drives z too.
    EXPECT_TRUE(roll->tracks[0].xy_only);
    // A single number stands for all axes: the key [0, 1] becomes {1, 1, 1}.
    EXPECT_EQ(roll->tracks[0].keys[0].vec, (gb::Vec3{1, 1, 1}));
    EXPECT_FALSE(roll->tracks[1].xy_only);
    EXPECT_EQ(roll->tracks[2].keys[1].picture, "eye_shut");
    // The last two digits of #ff000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.5.
    EXPECT_FLOAT_EQ(roll->tracks[3].keys[0].color.a, 128 / 255.0f);
    ASSERT_EQ(roll->events.size(), 2u);
    EXPECT_EQ(roll->events[0].arg, 3);
    const gb::AnimState* idle = a->state("Idle");
    ASSERT_NE(idle, nullptr);
    // Idle gives no length of its own, and its rotation keys end at 2 s.
    EXPECT_FLOAT_EQ(idle->length, 2);  // from its last key
    EXPECT_TRUE(idle->loop);
}

// Takes the path from JSON to a running world, to show that the event names read by the codec
// really end up calling the script's methods with their arguments.
TEST_F(AnimCodecsTest, LoadedAnimationRunsItsEvents) {
    gb::AnimationSystem anims;
    w.add_system(anims);
    gb::SceneContent c;
    auto errors = build(dough_with(R"("animation": {"default": "Roll", "states": {
        "Roll": {"length": 0.5, "events": [[0.25, "Pick", 7], [0.5, "Next"]]}}})"),
                        c);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The built objects become part of the world here, so find() below can reach the dough by name
    // and the steps can advance it.
    w.adopt_scene(c);
    // Sixty frames make 1 s, twice the length of the state. That next is 1 afterwards shows that
    // the event at the very end fires, and that a state without "loop" does not run again.
    for (int i = 0; i < 60; ++i) w.step(1.0 / 60);
    auto* d = w.find("dough")->get<Dough>();
    EXPECT_EQ(d->picked, 7);
    EXPECT_EQ(d->next, 1);
}

TEST_F(AnimCodecsTest, RejectsBadData) {
    struct Case {
        const char* name;
        std::string member;
        const char* error;  // a part of the first error
    };
    // The expected texts name the place of the mistake, then the reason. For keys at 0.5 s and 0.2
    // s the path ends in keys[1], the later entry that breaks the order. The event cases rely on
    // Dough: "Nxt" is no method of it, "Pick" without a number lacks its int, and "Next" with 2
    // has one too many.
    const Case cases[] = {
        {"unknown property",
         R"("animation": {"states": {"A": {"tracks": [{"property": "size", "keys": [[0, 1]]}]}}})",
         "animation.states.A.tracks[0].property: unknown property \"size\""},
        {"keys out of order",
         R"("animation": {"states": {"A": {"tracks": [{"property": "rotation", "keys": [[0.5, 0], [0.2, 9]]}]}}})",
         "animation.states.A.tracks[0].keys[1]: keys are not in time order (0.2 s after 0.5 s)"},
        {"event method unknown", R"("animation": {"states": {"A": {"length": 1, "events": [[1, "Nxt"]]}}})",
         "object \"dough\" > animation.states.A.events[0]: no script on \"dough\" has a method \"Nxt\""},
        {"event without the int its method takes",
         R"("animation": {"states": {"A": {"length": 1, "events": [[1, "Pick"]]}}})", "takes an int"},
        {"event with an int its method does not take",
         R"("animation": {"states": {"A": {"length": 1, "events": [[1, "Next", 2]]}}})", "takes no argument"},
        {"events out of order",
         R"("animation": {"states": {"A": {"events": [[0.5, "Next"], [0.1, "Next"]]}}})",
         "events[1]: events are not in time order"},
        {"event past the length", R"("animation": {"states": {"A": {"length": 1, "events": [[2, "Next"]]}}})",
         "animation.states.A.length: keys or events run to 2 s, past the length of 1 s"},
        {"malformed event", R"("animation": {"states": {"A": {"events": [["Next", 1]]}}})",
         "expected [time, \"Method\"]"},
        {"looping without length", R"("animation": {"states": {"A": {"loop": true}}})",
         "a looping state needs a length above 0"},
        {"unknown default", R"("animation": {"default": "B", "states": {"A": {}}})",
         "animation.default: no state \"B\""},
        {"unknown state member", R"("animation": {"states": {"A": {"lenght": 1}}})",
         "animation.states.A.lenght: unknown member"},
        {"no states", R"("animation": {})", "animation.states: expected an object of named states"},
        {"wrong key value",
         R"("animation": {"states": {"A": {"tracks": [{"property": "active", "keys": [[0, 1]]}]}}})",
         "keys[0]: expected true or false"},
        {"alpha out of range",
         R"("animation": {"states": {"A": {"tracks": [{"property": "alpha", "keys": [[0, 1.5]]}]}}})",
         "expected an alpha within 0..1"},
        {"mixed components",
         R"("animation": {"states": {"A": {"tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [1, 1, 1]]]}]}}})",
         "same components"},
        {"particles without life", R"("particles": {"lifetime": 0})", "particles.lifetime: must be above 0"},
        {"burst above max", R"("particles": {"burst": 50, "max": 20})", "a burst of 50 is more than max 20"},
        {"unknown particle member", R"("particles": {"colour": "#fff"})", "particles.colour: unknown member"},
        {"sound path without a name", R"("sound": {"clip": "Sound/"})", "\"Sound/\" names no clip"},
        {"sound too loud", R"("sound": {"clip": "a", "volume": 2})", "sound.volume: must be within 0..1"},
        {"mask shape", R"("mask": {"shape": "star"})", "mask.shape: expected \"circle\" or \"box\""},
        {"mask range", R"("mask": {"range": [5, 1]})", "mask.range: back must not be above front"},
        {"distortion amplitude", R"("distortion": {"wave": {"on": true, "amplitude": -1}})",
         "distortion.wave.amplitude: must be within 0..1"},
        {"distortion member", R"("distortion": {"wobble": {}})", "distortion.wobble: unknown member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own member to the same otherwise valid object, so the first error can
        // be put down to that member.
        std::string e = first_error(dough_with(c.member));
        // A part of the message is enough here, so some cases give the whole path and others just
        // the reason.
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
        // rfind with position 0 matches at the very start only, so this is a "begins with" test:
        // each message must lead with the scene file and the object. The file is named as
        // scenes/t.json although it lies in the temporary folder.
        EXPECT_EQ(e.rfind("scenes/t.json: object \"dough\"", 0), 0u) << e;
    }
}

// Reads four objects, one for each kind of component, and checks values that differ from one
// another, so that a value stored in the wrong member would show.
TEST_F(AnimCodecsTest, ReadsParticlesSoundMaskAndDistortion) {
    gb::SceneContent c;
    auto errors = build(R"(
        {"name": "sparkle", "particles": {"rate": 5, "burst": 10, "lifetime": 0.5, "speed": 3, "spread": 45,
            "gravity": 2, "start_size": 0.3, "end_size": 0, "start_color": "#ffcc00", "end_color": "#ffcc0000",
            "picture": "star", "max": 64, "play_on_start": true}},
        {"name": "Sndclick", "sound": {"clip": "Sound/click3", "volume": 0.5, "loop": true}},
        {"name": "stamp", "mask": {"picture": "stamp_round", "shape": "box", "size": [2, 1], "range": [0, 4]}},
        {"name": "batter", "sprite": {"picture": "batter", "mask": "inside"},
         "distortion": {"jelly": {"on": true, "amplitude": 0.1, "frequency": 2, "speed": 3}}})",
                        c);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(c.roots.size(), 4u);
    auto* e = c.roots[0]->get<gb::ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->rate, 5);
    EXPECT_EQ(e->burst, 10);
    EXPECT_EQ(e->max_particles, 64);
    // The end colour #ffcc0000 finishes with 00, which is an alpha of 0, so the particles fade out
    // completely.
    EXPECT_FLOAT_EQ(e->end_color.a, 0);
    EXPECT_TRUE(e->play_on_start);
    auto* s = c.roots[1]->get<gb::SoundSource>();
    ASSERT_NE(s, nullptr);
    // The "Sound/" in front is a folder and is dropped; the clip is known by its bare name.
    EXPECT_EQ(s->clip(), "click3");
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_TRUE(s->loop);
    auto* m = c.roots[2]->get<gb::PictureMask>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shape, gb::MaskShape::Box);
    // Giving a range at all switches custom_range on. The pair is back then front, so [0, 4] puts
    // the front at 4; the case [5, 1] above is rejected for the same order.
    EXPECT_TRUE(m->custom_range);
    EXPECT_EQ(m->range_front, 4);
    auto* d = c.roots[3]->get<gb::Distortion>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->jelly.on);
    // The data mentions jelly alone, so wave must stay off.
    EXPECT_FALSE(d->wave.on);
    EXPECT_FLOAT_EQ(d->jelly.speed, 3);
}

// The source is called directly because build() hands back just the errors, and this test needs
// the list of assets as well.
TEST_F(AnimCodecsTest, NotesTheAssetsItNames) {
    gb::SceneContent c;
    fs::path file = dir / "t.json";
    std::ofstream(file) << R"({"scene": "t", "objects": [
        {"name": "a", "sound": {"clip": "Sound/7"}, "particles": {"picture": "spark"},
         "animation": {"states": {"S": {"tracks": [{"property": "picture", "keys": [[0, "face2"]]}]}}}}]})";
    gb::JsonSceneSource src(dir, reg, codecs);
    auto check = src.build_file(w, file, c);
    ASSERT_TRUE(check.errors.empty()) << check.errors.front();
    // Name and kind must both match, so a sound noted as a picture would not be found.
    auto has = [&](const char* name, gb::AssetKind k) {
        for (auto& a : check.assets)
            if (a.name == name && a.kind == k) return true;
        return false;
    };
    // The sound is noted as "7", without its folder, the same name the component uses.
    EXPECT_TRUE(has("7", gb::AssetKind::Sound));
    EXPECT_TRUE(has("spark", gb::AssetKind::Picture));
    // Pictures named inside animation keys count too, not just those set directly on a component.
    EXPECT_TRUE(has("face2", gb::AssetKind::Picture));
}

}  // namespace
