// Scene-data readers of "area" and "body".
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/engine/area.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace gb {
// Has to match the definition exactly, as nothing but the linker checks this declaration against
// it.
void register_touch_codecs(ComponentCodecs& codecs);
}

namespace gb::test {
namespace {

// Lives in an unnamed namespace, so a type of the same name in another test source does not clash
// with it. The check is set just for cases that should read cleanly.
struct CodecCase {
    const char* name;
    const char* key;
    const char* json;
    const char* error;  // nullptr: reads cleanly; otherwise part of the first message
    std::function<void(GameObject&)> check;
};

class TouchCodecs : public testing::TestWithParam<CodecCase> {};

// Runs one reader on a detached object, without a scene file or a running world. A rejected case
// must return false and also leave a message; an accepted one must return true, leave none, and
// pass its own check of the object.
TEST_P(TouchCodecs, ReadOrRejectWithThePlace) {
    const CodecCase& c = GetParam();
    ScriptRegistry reg;
    World w(reg);
    ComponentCodecs codecs;
    register_touch_codecs(codecs);
    // Locals are destroyed in reverse order, so the object goes before the world that made it, and
    // the world before the registry.
    auto obj = w.create_detached("bowl");
    DataContext ctx(w, reg, "scenes/kitchen.json");
    ctx.set_object("bowl");
    const ComponentReader* read = codecs.find(c.key);
    // An unregistered key gives null, and the next line would call through it, so the test has to
    // stop here.
    ASSERT_NE(read, nullptr);
    bool ok = (*read)(nlohmann::json::parse(c.json), *obj, ctx);
    if (c.error) {
        EXPECT_FALSE(ok);
        ASSERT_FALSE(ctx.errors().empty());
        // Compares a part of the first message only, so a case can pin down the member path
        // without repeating the whole text.
        EXPECT_NE(ctx.errors().front().find(c.error), std::string::npos) << ctx.errors().front();
        // Needed before the check below: rejected cases carry an empty std::function, and calling
        // one throws std::bad_function_call.
        return;
    }
    EXPECT_TRUE(ok);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(ctx.errors().empty()) << ctx.errors().front();
    c.check(*obj);
}

// The size check does not stop the test, so at(0) is used: with no area it throws and fails the
// case, where plain indexing would be undefined. The reference points into the object and lasts as
// long as its area does.
Area& only_area(GameObject& o) {
    auto all = o.get_all<Area>();
    EXPECT_EQ(all.size(), 1u);
    return *all.at(0);
}

// Which members are known depends on the shape: a radius on a box is refused as an unknown member,
// while a circle needs one. Sizes and radii must be above 0. In a list the error path carries the
// index from 0, so a fault in the second area reads "area[1].size".
INSTANTIATE_TEST_SUITE_P(
    Touch, TouchCodecs,
    testing::Values(
        CodecCase{"box_in_full", "area",
                  R"({"shape": "box", "size": [2, 1], "offset": [0.5, -1], "kind": "3D", "enabled": false})",
                  nullptr,
                  [](GameObject& o) {
                      Area& a = only_area(o);
                      EXPECT_EQ(a.shape, AreaShape::Box);
                      EXPECT_EQ(a.size, (Vec2{2, 1}));
                      EXPECT_EQ(a.offset, (Vec2{0.5f, -1}));
                      // The kind is independent of the shape: a flat box with two sizes can still
                      // be marked "3D".
                      EXPECT_EQ(a.area_kind, AreaKind::ThreeD);
                      EXPECT_FALSE(a.enabled());
                  }},
        CodecCase{"box_by_default", "area", R"({"size": [1, 3]})", nullptr,
                  [](GameObject& o) {
                      // The JSON gives only a size, so shape, kind and enabled state all come from
                      // defaults.
                      Area& a = only_area(o);
                      EXPECT_EQ(a.shape, AreaShape::Box);
                      EXPECT_EQ(a.size, (Vec2{1, 3}));
                      EXPECT_EQ(a.area_kind, AreaKind::TwoD);
                      EXPECT_TRUE(a.enabled());
                  }},
        CodecCase{"circle", "area", R"({"shape": "circle", "radius": 0.75})", nullptr,
                  [](GameObject& o) {
                      EXPECT_EQ(only_area(o).shape, AreaShape::Circle);
                      EXPECT_FLOAT_EQ(only_area(o).radius, 0.75f);
                  }},
        CodecCase{"polygon", "area", R"({"shape": "polygon", "points": [[0, 0], [2, 0], [1, 1.5]]})", nullptr,
                  [](GameObject& o) {
                      // The corners must come out complete and in the order written.
                      EXPECT_EQ(only_area(o).points, (std::vector<Vec2>{{0, 0}, {2, 0}, {1, 1.5f}}));
                  }},
        CodecCase{"several", "area", R"([{"size": [1, 1]}, {"shape": "circle", "radius": 2, "kind": "3D"}])",
                  nullptr,
                  [](GameObject& o) {
                      // A JSON array adds one area per item to the same object, in list order, so
                      // the circle is at index 1.
                      auto all = o.get_all<Area>();
                      // Leaves the lambda on a wrong count, before all[1] is read.
                      ASSERT_EQ(all.size(), 2u);
                      EXPECT_EQ(all[1]->shape, AreaShape::Circle);
                      EXPECT_EQ(all[1]->area_kind, AreaKind::ThreeD);
                  }},
        CodecCase{"box_without_size", "area", R"({"shape": "box"})",
                  R"(scenes/kitchen.json: object "bowl" > area.size: a box area needs a "size" [w, h])",
                  nullptr},
        CodecCase{"radius_on_a_box", "area", R"({"size": [1, 1], "radius": 2})",
                  "area.radius: unknown member", nullptr},
        CodecCase{"flat_box", "area", R"({"size": [1, 0]})", "area.size: width and height must be above 0",
                  nullptr},
        CodecCase{"bad_kind", "area", R"({"size": [1, 1], "kind": "4D"})",
                  R"(area.kind: expected "2D" or "3D")", nullptr},
        CodecCase{"bad_shape", "area", R"({"shape": "star"})", R"(area.shape: expected "box", "circle" or)",
                  nullptr},
        CodecCase{"circle_without_radius", "area", R"({"shape": "circle"})",
                  "area.radius: a circle area needs", nullptr},
        CodecCase{"negative_radius", "area", R"({"shape": "circle", "radius": -1})",
                  "area.radius: must be above 0", nullptr},
        CodecCase{"two_points", "area", R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})",
                  "area.points: expected a list of at least 3", nullptr},
        CodecCase{"bad_point", "area", R"({"shape": "polygon", "points": [[0, 0], [1], [1, 1]]})",
                  "area.points[1]: expected [x, y]", nullptr},
        CodecCase{"bad_item_in_a_list", "area", R"([{"size": [1, 1]}, {"shape": "box"}])", "area[1].size",
                  nullptr},
        CodecCase{"not_an_object", "area", R"("box")", "area: expected an object", nullptr},
        CodecCase{"dynamic_body", "body", R"({"type": "dynamic", "gravity_scale": 0.5, "velocity": [1, 2]})",
                  nullptr,
                  [](GameObject& o) {
                      Body* b = o.get<Body>();
                      ASSERT_NE(b, nullptr);
                      EXPECT_EQ(b->type, BodyType::Dynamic);
                      EXPECT_FLOAT_EQ(b->gravity_scale, 0.5f);
                      // Velocity has two numbers, x then y; both values are exact as floats, so
                      // plain equality is enough.
                      EXPECT_EQ(b->velocity, (Vec2{1, 2}));
                  }},
        CodecCase{"body_defaults", "body", "{}", nullptr,
                  [](GameObject& o) {
                      // An empty JSON object is enough to add a body. Unless told otherwise it is
                      // kinematic, enabled and has a gravity scale of 1, so a scene must ask for
                      // "dynamic" by name.
                      Body* b = o.get<Body>();
                      ASSERT_NE(b, nullptr);
                      EXPECT_EQ(b->type, BodyType::Kinematic);
                      EXPECT_FLOAT_EQ(b->gravity_scale, 1);
                      EXPECT_TRUE(b->enabled());
                  }},
        CodecCase{"bad_body_type", "body", R"({"type": "floaty"})",
                  R"(body.type: expected "kinematic" or "dynamic")", nullptr},
        CodecCase{"unknown_body_member", "body", R"({"mass": 2})", "body.mass: unknown member", nullptr},
        CodecCase{"gravity_not_a_number", "body", R"({"gravity_scale": "lots"})",
                  "body.gravity_scale: expected a number", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::test
