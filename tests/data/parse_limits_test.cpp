// Hostile scene files, generated into a scratch folder: very deep nesting,
// huge strings, huge numbers, empty and binary files. Each fails with a
// message and a place; none may crash or exhaust the stack.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <ostream>

#include "tests/data/kitchen_scripts.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

class ScratchScenes {
public:
    ScratchScenes() {
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string; afterwards pattern holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "gb-scenes-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        dir_ = pattern;
    }
    ~ScratchScenes() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    ScratchScenes(const ScratchScenes&) = delete;
    ScratchScenes& operator=(const ScratchScenes&) = delete;

    const fs::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once. Binary mode keeps the bytes as given, which the
        // expected columns and sizes depend on.
        std::ofstream(dir_ / (name + ".json"), std::ios::binary) << text;
    }

private:
    fs::path dir_;
};

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Opens a scene up to the inside of Pantry's fields, 70 bytes long and six levels deep; a case
// adds fields and closes with }}]}]}. After the 9 bytes of "label": and its space, the value
// starts at column 80, the place the long-string cases expect.
const std::string kPantry = R"({"objects": [{"name": "a", "scripts": [{"class": "Pantry", "fields": {)";

struct HostileCase {
    const char* name;
    // A function, so the text, a megabyte in some cases, is built when its test runs and not while
    // the table is set up.
    std::function<std::string()> text;
    const char* error;  // after "scenes/<name>.json: "
    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

// For the nesting and string limits the column is that of the bracket or opening quote.
// deep_arrays starts with six levels open, so its 59th bracket is level 65, at column 80 + 58 =
// 138. long_escaped_string is 80000 bytes as written but 40000 once unescaped, so the limit of
// 65536 counts bytes as written. 1e39 and 1e300 fit a double but not a float, while 1e400 already
// fails in the parser. 4294967296 is 2^32, which would wrap to 0 in a 32-bit int.
const HostileCase kHostile[] = {
    {"deep_children",
     [] {
         // Two levels are open after the first 13 bytes and each 27-byte unit adds two. 31 units
         // reach level 64, so the brace of the 32nd is one too deep: 13 + 31 * 27 + 1 = 851.
         return R"({"objects": [)" + repeat(R"({"name": "a", "children": [)", 10000) + repeat("]}", 10000) +
                "]}";
     },
     "line 1, column 851: nested deeper than 64 levels"},
    {"deep_arrays",
     [] { return kPantry + R"("spots": )" + repeat("[", 10000) + repeat("]", 10000) + "}}]}]}"; },
     "line 1, column 138: nested deeper than 64 levels"},
    {"deep_unclosed", [] { return "{\n\"objects\":\n" + repeat("[", 10000); },
     "line 3, column 64: nested deeper than 64 levels"},
    {"deep_in_a_string_is_fine_but_long",
     [] { return kPantry + R"("label": ")" + repeat("[{", 40000) + R"("}}]}]})"; },
     "line 1, column 80: a string longer than 65536 bytes"},
    {"long_string", [] { return kPantry + R"("label": ")" + std::string(1 << 20, 'x') + R"("}}]}]})"; },
     "line 1, column 80: a string longer than 65536 bytes"},
    {"long_key", [] { return R"({"objects": [{"name": "a", ")" + std::string(1 << 20, 'k') + R"(": 1}]})"; },
     "line 1, column 28: a string longer than 65536 bytes"},
    {"long_escaped_string", [] { return kPantry + R"("label": ")" + repeat("\\\"", 40000) + R"("}}]}]})"; },
     "line 1, column 80: a string longer than 65536 bytes"},
    {"huge_number", [] { return R"({"objects": [{"name": "a", "rotation": 1e400}]})"; },
     "line 1, column 40: number overflow parsing '1e400'"},
    {"huge_number_after_a_string_holding_it",
     [] { return "{\"objects\": [{\"name\": \"1e400\",\n \"rotation\": 1e400}]}"; },
     "line 2, column 14: number overflow parsing '1e400'"},
    {"position_out_of_range", [] { return R"({"objects": [{"name": "a", "position": [0, 1e300]}]})"; },
     R"(object "a" > position[1]: number out of range)"},
    {"scale_out_of_range", [] { return R"({"objects": [{"name": "a", "scale": -1e300}]})"; },
     R"(object "a" > scale: number out of range)"},
    {"size_out_of_range_in_a_child",
     [] {
         return R"({"objects": [{"name": "a", "children": [{"name": "b", "image": {"size": [1e300, 5]}}]}]})";
     },
     R"(object "a/b" > image.size[0]: number out of range)"},
    {"template_number_out_of_range",
     [] { return R"({"objects": [], "templates": [{"name": "t", "area": {"size": [1, 1e39]}}]})"; },
     R"(object "t" > area.size[1]: number out of range)"},
    {"list_field_out_of_range", [] { return kPantry + R"("weights": [1, 2, 1e300]}}]}]})"; },
     R"(object "a" > Pantry.weights[2]: number out of range)"},
    {"unsigned_int_wraps_no_more", [] { return kPantry + R"("count": 18446744073709551615}}]}]})"; },
     R"(object "a" > Pantry.count: integer out of range)"},
    {"float_out_of_range", [] { return kPantry + R"("weight": 1e39}}]}]})"; },
     R"(object "a" > Pantry.weight: number out of range)"},
    {"rotation_out_of_range", [] { return R"({"objects": [{"name": "a", "rotation": -1e300}]})"; },
     R"(object "a" > rotation: number out of range)"},
    {"int_out_of_range", [] { return kPantry + R"("count": 4294967296}}]}]})"; },
     R"(object "a" > Pantry.count: integer out of range)"},
    {"empty_file", [] { return std::string(); },
     "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
     "literal"},
    {"bad_utf8", [] { return std::string("{\"objects\": [{\"name\": \"caf\xc3\"}]}"); },
     "line 1, column 28: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last "
     "read: "
     "'\"caf<0xC3>\"'"},
    {"garbage", [] { return std::string("\xd7\x01garbage"); },
     "line 1, column 1: syntax error while parsing value - invalid literal; last read: '<0xD7>'"},
    {"binary", [] { return std::string("{\"objects\": [\0\1\2]}", 18); },
     "line 1, column 14: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
     "literal"},
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, FailWithAMessage) {
    ScratchScenes scratch;
    scratch.write(GetParam().name, GetParam().text());
    SceneData data(scratch.dir());
    SceneCheck check = data.check(GetParam().name);
    // The message is evaluated only when the assertion fails; a list that is neither empty nor of
    // size 1 has an errors[1].
    ASSERT_EQ(check.errors.size(), 1u) << (check.errors.empty() ? "no error" : check.errors[1]);
    EXPECT_EQ(check.errors[0], "scenes/" + std::string(GetParam().name) + ".json: " + GetParam().error);
}

// Case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Generated, HostileFiles, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileFiles, TooLargeAFile) {
    ScratchScenes scratch;
    // 24 bytes before the padding, 17 * 2^20 = 17825792 spaces and 2 bytes after it make 17825818,
    // a little over one mebibyte past the limit of 16 * 2^20.
    scratch.write("huge", R"({"objects": [], "pad": ")" + std::string(17u << 20, ' ') + "\"}");
    SceneData data(scratch.dir());
    SceneCheck check = data.check("huge");
    ASSERT_EQ(check.errors.size(), 1u);
    EXPECT_EQ(check.errors[0],
              "scenes/huge.json: file is 17825818 bytes; scene files may be at most 16777216");
}

// 100,000 templates used to be compared pair by pair; now the duplicate is
// found by a hashed set (and references by an index), in one pass.
TEST(HostileFiles, ManyTemplatesWithOneDuplicate) {
    ScratchScenes scratch;
    std::string text = R"({"objects": [{"name": "a", "scripts": [{"class": "Pantry", "fields": {"count": 1}}]}], "templates": [)";
    constexpr int kTemplates = 99990;  // under the cap of 100,000 objects a file
    // Each entry ends in a comma, which the repeated t77 added after the loop makes valid JSON.
    // With it and the one object the file holds 99992 objects, so the duplicate is reported and
    // not the cap.
    for (int i = 0; i < kTemplates; ++i) text += R"({"name": "t)" + std::to_string(i) + R"("},)";
    text += R"({"name": "t77"}]})";
    scratch.write("many", text);
    SceneData data(scratch.dir());
    SceneCheck check = data.check("many");
    ASSERT_EQ(check.errors.size(), 1u);
    EXPECT_EQ(check.errors[0],
              R"(scenes/many.json: object "t77" > name: template "t77" is defined twice; template names must be unique)");
}

TEST(HostileFiles, DeepButWithinTheLimitLoads) {
    ScratchScenes scratch;
    // The scene opens 2 levels and 30 objects add 60, giving 62 of the 64 allowed.
    constexpr int kDepth = 30;  // 2 levels per object, plus the scene's own
    scratch.write("deep", R"({"objects": [)" + repeat(R"({"name": "a", "children": [)", kDepth) +
                              repeat("]}", kDepth) + "]}");
    SceneData data(scratch.dir());
    World world(data.registry);
    world.scenes().set_source(&data.source);
    ASSERT_TRUE(world.scenes().load_now("deep")) << world.scenes().last_error();
    // 29 times "a/" and a last "a" name the innermost of the 30 nested objects.
    EXPECT_NE(world.find(repeat("a/", kDepth - 1) + "a"), nullptr);
}

}  // namespace
}  // namespace gb::test
