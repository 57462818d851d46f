// Validation of scene data: each broken fixture under tests/fixtures/scenes/
// fails with exactly these messages (file, object path, Class.field, what).
#include <gtest/gtest.h>

#include <ostream>

#include "tests/data/kitchen_scripts.h"

namespace gb::test {
namespace {

// Pairs a fixture's file stem with the full list of messages its check gives, in order.
struct BrokenScene {
    const char* scene;
    // Each message after "scenes/<scene>.json: "; a message starting with "scenes/" is taken whole.
    std::vector<std::string> errors;
    // GoogleTest finds this by argument lookup and prints the scene name for a failing parameter
    // in place of the struct's raw bytes.
    friend void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.scene; }
};

// The ~ in the raw string delimiters is needed because messages that mention "#rrggbb(aa)" contain
// )" themselves, which would close a plain raw string. Within Pantry's fields the messages follow
// the alphabetical order of the keys, count before counts[1] before label, not the order in
// describe. An object without a usable name is shown by its index: "ok/[0]" is the first child of
// ok, "[1]" the second root.
const BrokenScene kBroken[] = {
    {"bad_unknown_script", {R"~(object "counter" > scripts[1]: unknown script "Blender")~"}},
    {"bad_unknown_field", {R"~(object "kitchen/counter" > Pantry.cuont: unknown field)~"}},
    {"bad_wrong_type",
     {R"~(object "counter" > Pantry.count: expected int, found "three")~",
      R"~(object "counter" > Pantry.counts[1]: expected int, found 2.5)~",
      R"~(object "counter" > Pantry.label: expected string, found 5)~",
      R"~(object "counter" > Pantry.labels: expected a list of string values, found "sugar")~",
      R"~(object "counter" > Pantry.open: expected bool, found 1)~",
      R"~(object "counter" > Pantry.picture: expected picture name, found ["egg"])~",
      R"~(object "counter" > Pantry.shelf: expected an object path, "@template" or null, found 4)~",
      R"~(object "counter" > Pantry.spot: expected vector [x, y] or [x, y, z], found [1,"2"])~",
      R"~(object "counter" > Pantry.tint: expected colour [r, g, b(, a)] or "#rrggbb(aa)", found "#ff80")~",
      R"~(object "counter" > Pantry.tints[1]: expected colour [r, g, b(, a)] or "#rrggbb(aa)", found "red")~",
      R"~(object "counter" > Pantry.weight: expected float, found true)~"}},
    {"bad_missing_object",
     {R"~(object "counter" > Pantry.shelf: no object "kitchen/shelff")~",
      R"~(object "counter" > Pantry.shelves[1]: no object "kitchen/shelf/jar")~",
      R"~(object "counter" > Pantry.treat: empty object path (use null for no object))~"}},
    {"bad_ambiguous_path",
     {R"~(object "counter" > Pantry.shelf: "kitchen/shelf" names 2 objects; a referenced path must be unique)~"}},
    {"bad_component_ref", {R"~(object "counter" > Pantry.oven: object "kitchen/shelf" has no Oven)~"}},
    {"bad_missing_template",
     {R"~(object "counter" > Pantry.jar: no template "../jar")~",
      R"~(object "counter" > Pantry.treat: no template "biscuit")~"}},
    {"bad_template_file",
     {R"~(scenes/templates/bad_handle.json: object "handle" > Pantry.count: expected int, found "two")~",
      R"~(object "counter" > Pantry.treat: template "bad_handle" has errors (above))~"}},
    {"bad_button_method",
     {R"~(object "ui/start" > button.method: no script on "kitchen/oven" has a method "Bak")~",
      R"~(object "ui/wrong_class" > button.method: no script on "kitchen/oven" of class "Pantry" has a method "Bake")~",
      R"~(object "ui/no_target" > button.target: no object "kitchen/stove")~"}},
    {"bad_button_arg",
     {R"~(object "hotter" > button.arg: method "SetHeat" takes an int; give the button an "arg")~",
      R"~(object "bake" > button.arg: method "Bake" takes no argument; remove the button's "arg")~"}},
    {"bad_duplicate_template",
     {R"~(object "cookie" > name: template "cookie" is defined twice; template names must be unique)~"}},
    {"bad_unknown_member",
     {R"~(object "counter" > sprit: unknown member (components: button, canvas, image, sprite, text))~",
      R"~(object "counter" > sprite.colour: unknown member)~"}},
    {"bad_truncated",
     {"line 5, column 24: syntax error while parsing array - unexpected end of input; expected ']'"}},
    {"bad_syntax", {"line 4, column 5: syntax error while parsing array - unexpected '{'; expected ']'"}},
    {"bad_top_level", {"expected an object, found array"}},
    {"bad_no_objects", {R"~(objects: missing; a scene needs an "objects" array)~"}},
    {"bad_objects_not_array", {"objects: expected an array of objects, found object"}},
    {"bad_scene_name",
     {"lights: unknown member", R"~(scene: names "kitchen" but the file is "bad_scene_name.json")~"}},
    {"bad_names",
     {R"~(object "ok/[0]" > name: every object needs a non-empty string name)~",
      R"~(object "ok/[1]" > name: every object needs a non-empty string name)~",
      R"~(object "ok/[2]" > name: "a/b" contains '/', which separates path parts)~",
      R"~(object "ok/[3]": expected an object, found number)~",
      R"~(object "[1]" > name: every object needs a non-empty string name)~"}},
    {"bad_wrong_types_everywhere",
     {"scene: expected a string, found number",
      R"~(object "counter" > tag: expected a string, found number)~",
      R"~(object "counter" > active: expected true or false, found string)~",
      R"~(object "counter" > position: expected [x, y] or [x, y, z], found "here")~",
      R"~(object "counter" > rotation: expected a number, found array)~",
      R"~(object "counter" > scale: expected [x, y] or [x, y, z], found {"x":1})~",
      R"~(object "counter" > canvas.order: expected an integer, found string)~",
      R"~(object "counter" > image.size: expected [x, y] or [x, y, z], found [1])~",
      R"~(object "counter" > image.fill_amount: must be within 0..1)~",
      R"~(object "counter" > image.fill_method: expected horizontal, vertical, radial90, radial180 or radial360, found "spiral")~",
      R"~(object "counter" > sprite: expected an object, found string)~",
      R"~(object "counter" > text.text: expected a string, found number)~",
      R"~(object "counter" > text.size: expected a number, found string)~",
      R"~(object "counter" > text.align: expected left, center or right, found "middle")~",
      R"~(object "counter" > scripts: expected an array of scripts, found {"class":"Pantry"})~",
      R"~(object "counter" > children: expected an array of objects, found "none")~",
      R"~(object "shelf" > scripts[0]: expected an object, found string)~",
      R"~(object "shelf" > scripts[1].class: expected a string, found number)~",
      R"~(object "shelf" > scripts[2].enabled: expected true or false, found string)~",
      R"~(object "shelf" > Oven.fields: expected an object of field values, found [1])~",
      R"~(object "shelf" > scripts[3].feilds: unknown member)~",
      R"~(object "dial" > button.arg: expected an integer, found string)~",
      R"~(object "dial" > button.interactable: expected true or false, found number)~",
      R"~(templates: expected an array of objects, found {"name":"cookie"})~"}},
};

class BrokenScenes : public ::testing::TestWithParam<BrokenScene> {};

TEST_P(BrokenScenes, FailWithPreciseMessages) {
    const auto& c = GetParam();
    SceneData data;
    // has_scene is true even for the truncated fixture, as it does not depend on the content being
    // valid. Without this check a missing fixture would show up only as a wrong message.
    ASSERT_TRUE(data.source.has_scene(c.scene));
    std::vector<std::string> expected;
    // In bad_template_file the first message already names scenes/templates/bad_handle.json and is
    // kept, while the second gets "scenes/bad_template_file.json: " in front. A message beginning
    // with "scene:" lacks the s and the slash, so it gets the prefix too.
    for (auto& e : c.errors)
        expected.push_back(e.starts_with("scenes/") ? e : "scenes/" + std::string(c.scene) + ".json: " + e);
    SceneCheck check = data.check(c.scene);
    EXPECT_EQ(check.scene, c.scene);
    // Compares whole vectors, so a message that is extra, absent or out of order fails the test.
    EXPECT_EQ(check.errors, expected);

    // Loading it into a running world fails with the first message and changes nothing.
    World world(data.registry);
    // The world is given a pointer to data.source; data is declared first and so outlives the
    // world.
    world.scenes().set_source(&data.source);
    ASSERT_TRUE(world.scenes().load_now("empty"));
    // Made after empty is loaded, so that load cannot be what removes it, and its loss would point
    // to the failed load below.
    world.create("survivor");
    EXPECT_FALSE(world.scenes().load_now(c.scene));
    // Only the start is compared, since last_error may go on with further messages after the
    // first.
    EXPECT_EQ(world.scenes().last_error().substr(0, expected.front().size()), expected.front());
    EXPECT_EQ(world.scenes().current(), "empty");
    EXPECT_NE(world.find("survivor"), nullptr);
}

// The scene names serve as test names, so a fixture listed here may use only letters, digits and
// underscores, and may be listed once.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenScenes, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.scene); });

// Guards the table from the other side: a listed scene file starting with bad_ that no entry of
// kBroken names fails here, so a new broken fixture needs its messages written down.
TEST(BrokenScenes, EveryBrokenFixtureIsInTheTable) {
    SceneData data;
    std::vector<std::string> untested;
    for (auto& name : data.source.all_scene_files()) {
        if (!name.starts_with("bad_")) continue;
        bool listed =
            std::any_of(std::begin(kBroken), std::end(kBroken), [&](auto& c) { return name == c.scene; });
        if (!listed) untested.push_back(name);
    }
    // front() runs only if the expectation fails, when the list has at least one name.
    EXPECT_TRUE(untested.empty()) << untested.front();
}

TEST(BrokenScenes, BuildJoinsTheFirstFiveMessages) {
    SceneData data;
    World world(data.registry);
    SceneContent content;
    std::string error;
    EXPECT_FALSE(data.source.build(world, "bad_wrong_type", content, error));
    // The failed build leaves content without roots, not with a half-built tree.
    EXPECT_TRUE(content.roots.empty());
    // The fixture has 11 errors: five are written out, the first without indent and the others
    // after two spaces, and the remaining 11 - 5 = 6 are counted in the last line.
    EXPECT_EQ(
        error,
        "scenes/bad_wrong_type.json: object \"counter\" > Pantry.count: expected int, found \"three\"\n"
        "  scenes/bad_wrong_type.json: object \"counter\" > Pantry.counts[1]: expected int, found 2.5\n"
        "  scenes/bad_wrong_type.json: object \"counter\" > Pantry.label: expected string, found 5\n"
        "  scenes/bad_wrong_type.json: object \"counter\" > Pantry.labels: expected a list of string values, "
        "found \"sugar\"\n"
        "  scenes/bad_wrong_type.json: object \"counter\" > Pantry.open: expected bool, found 1\n"
        "  (6 more)");
}

struct NameCase {
    const char* name;
    bool valid;
    // The quotes make an empty name and a trailing newline visible in the output.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << "\"" << c.name << "\""; }
};

class SceneNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SceneNames, ArePlainFileStems) {
    SceneData data;
    EXPECT_EQ(JsonSceneSource::valid_scene_name(GetParam().name), GetParam().valid);
    // A valid name is checked for its form only, so "Cake Mixing-2.v1" need not have a file. A
    // refused one is not found and gives a single message that has no file prefix.
    if (!GetParam().valid) {
        EXPECT_FALSE(data.source.has_scene(GetParam().name));
        SceneCheck c = data.check(GetParam().name);
        EXPECT_EQ(c.errors,
                  std::vector<std::string>{"unknown scene \"" + std::string(GetParam().name) + "\""});
    }
}

// No name generator is passed: these values hold slashes, dots and spaces, which test names may
// not, so GoogleTest numbers them. The kitchen with a newline at its end checks that the whole
// string is matched, not just the part before the newline.
INSTANTIATE_TEST_SUITE_P(Names, SceneNames,
                         ::testing::Values(NameCase{"kitchen", true}, NameCase{"Cake Mixing-2.v1", true},
                                           NameCase{"", false}, NameCase{".hidden", false},
                                           NameCase{"../kitchen", false}, NameCase{"templates/jar", false},
                                           NameCase{"kitchen\n", false}));

}  // namespace
}  // namespace gb::test
