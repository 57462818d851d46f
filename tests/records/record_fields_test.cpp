/*
 * Checks that script fields made of nested records are filled from scene JSON, and that bad data
 * is reported with its exact path. Kitchen holds a Menu, which holds Dish records both singly and
 * in a list, so the tests reach two levels deep. The fixture's build() wraps a piece of field JSON
 * in a small scene, writes it to disk and loads it into the world; the tests then read the script
 * or the errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace {

namespace fs = std::filesystem;

// A record is a plain struct whose describe() ties JSON keys to members. A key that is not listed
// here is an error, as the "sauce" case below shows.
struct Dish {
    std::string cream;
    std::vector<std::string> toppings;
    gb::Ref<gb::GameObject> plate;
    static void describe(gb::Records<Dish>& d) {
        d.field("cream", &Dish::cream).field("toppings", &Dish::toppings).field("plate", &Dish::plate);
    }
};

// Holds the same record type as a list and as a single value, so both ways of nesting are covered.
struct Menu {
    std::vector<Dish> dishes;
    Dish special;
    int index = 0;
    static void describe(gb::Records<Menu>& d) {
        d.field("dishes", &Menu::dishes).field("special", &Menu::special).field("index", &Menu::index);
    }
};

struct Kitchen : gb::Script {
    Menu menu;
    float points = 0;
    static void describe(gb::Describe<Kitchen>& d) { d.field("menu", &Kitchen::menu).field("points", &Kitchen::points); }
};

class RecordFields : public ::testing::Test {
protected:
    RecordFields() {
        // The class name must be registered before build(), because the scene refers to the script
        // by that name.
        reg.add<Kitchen>("Kitchen");
        gb::register_engine_codecs(codecs);
        dir = fs::temp_directory_path() / ("gb_records_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~RecordFields() override { fs::remove_all(dir); }

    // The plate is written first and the kitchen second, so they come out as roots[0] and
    // roots[1]. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before it is read.
    gb::SceneCheck build(const std::string& fields, gb::SceneContent& out) {
        std::ofstream(dir / "k.json") << R"({"objects": [{"name": "plate"}, {"name": "kitchen", "scripts": [{"class": "Kitchen", "fields": )"
                                      << fields << "}]}]}";
        gb::JsonSceneSource src(dir, reg, codecs);
        return src.build_file(world, dir / "k.json", out);
    }

    gb::ScriptRegistry reg;
    gb::ComponentCodecs codecs;
    // Built from reg, so it has to be declared after it.
    gb::World world{reg};
    fs::path dir;
};

TEST_F(RecordFields, NestedRecordsAndListsOfRecordsAreFilledFromData) {
    gb::SceneContent out;
    auto c = build(R"({"points": 2.5, "menu": {"index": 1,
        "dishes": [{"cream": "cream_0", "toppings": ["topping_1", "topping_2"]},
                   {"cream": "cream_3", "toppings": [], "plate": "plate"}],
        "special": {"cream": "cream_2", "plate": "plate"}}})",
                   out);
    ASSERT_TRUE(c.errors.empty()) << c.errors.front();
    auto* k = out.roots[1]->get<Kitchen>();
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->points, 2.5f);
    EXPECT_EQ(k->menu.index, 1);
    ASSERT_EQ(k->menu.dishes.size(), 2u);
    EXPECT_EQ(k->menu.dishes[0].cream, "cream_0");
    EXPECT_EQ(k->menu.dishes[0].toppings, (std::vector<std::string>{"topping_1", "topping_2"}));
    // The first dish names no plate, so its reference stays empty.
    EXPECT_FALSE(k->menu.dishes[0].plate);
    EXPECT_EQ(k->menu.dishes[1].cream, "cream_3");
    // The JSON gives only the object's name; loading turns it into a reference to that very
    // object.
    EXPECT_EQ(k->menu.dishes[1].plate.get(), out.roots[0].get());
    EXPECT_EQ(k->menu.special.cream, "cream_2");
    EXPECT_EQ(k->menu.special.plate.get(), out.roots[0].get());
}

TEST_F(RecordFields, AnEmptyListEmptiesTheRecordList) {
    gb::SceneContent out;
    auto c = build(R"({"menu": {"dishes": []}})", out);
    ASSERT_TRUE(c.errors.empty()) << c.errors.front();
    EXPECT_TRUE(out.roots[1]->get<Kitchen>()->menu.dishes.empty());
}

TEST_F(RecordFields, BadRecordDataNamesThePathInsideTheRecord) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // List positions in a path count from zero, so a fault in the first dish reads dishes[0].
    const Case cases[] = {
        {R"({"menu": 3})", "Kitchen.menu: expected a record (an object of field values), found 3"},
        {R"({"menu": {"dishes": {"cream": "x"}}})", "Kitchen.menu.dishes: expected a list of records"},
        {R"({"menu": {"dishes": [{"cream": 1}]}})", "Kitchen.menu.dishes[0].cream: expected string"},
        {R"({"menu": {"dishes": [{"sauce": "x"}]}})", "Kitchen.menu.dishes[0].sauce: unknown field"},
        {R"({"menu": {"special": {"plate": "nowhere"}}})", "Kitchen.menu.special.plate: no object \"nowhere\""},
    };
    for (const auto& tc : cases) {
        gb::SceneContent out;
        auto c = build(tc.fields, out);
        ASSERT_FALSE(c.errors.empty()) << tc.fields;
        // Only the first error is compared, and only as a part of the text, so the message may
        // carry more around it.
        EXPECT_NE(c.errors.front().find(tc.message), std::string::npos) << c.errors.front();
    }
}

}  // namespace
