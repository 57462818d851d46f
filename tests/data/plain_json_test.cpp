// The quick reader gives nlohmann's document, value types included, or
// declines and leaves the text to nlohmann; every packaged scene file takes
// the quick way.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/data/plain_json.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// == on nlohmann values calls 1 and 1.0 equal; a scene reader tells them apart.
bool same(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case json::value_t::object: {
            if (a.size() != b.size()) return false;
            for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
                if (ia.key() != ib.key() || !same(*ia, *ib)) return false;
            return true;
        }
        case json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (!same(a[i], b[i])) return false;
            return true;
        }
        case json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        default:
            return a == b;
    }
}

// What nlohmann makes of `text`, or discarded when it refuses.
json reference(const std::string& text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

struct Snippet {
    const char* text;
    bool quick;  // the quick reader takes it (else it must decline)
};

const Snippet kSnippets[] = {
    {R"({"a": 1, "b": -1, "c": 1.0, "d": -0, "e": -0.0, "f": 1e2, "g": 2.5E-3, "h": 0})", true},
    {R"({"max": 18446744073709551615, "min": -9223372036854775808, "big": 123456789012345678})", true},
    {R"({"s": "plain \"quoted\" \\ \/ \b\f\n\r\t", "empty": "", "long": "a string well past fifteen bytes"})", true},
    {R"({"k": 1, "k": [2, 3]})", true},  // the last of equal keys
    {" \t\r\n[true, false, null, [], {}, [[1]], {\"x\": {}}] \n", true},
    {R"({"near": 0.1, "far": 1.7976931348623157e308, "pi": 3.141592653589793})", true},
    {R"({"past": 18446744073709551616})", false},  // nlohmann reads it as a float
    {R"({"under": -9223372036854775809})", false},
    {R"({"over": 1e400})", false},
    {R"({"tiny": 4.9e-324})", true},  // a subnormal, as strtod reads it
    {R"({"lost": 1e-400})", false},
    {R"({"u": "caf\u00e9"})", false},
    {"{\"utf8\": \"caf\xc3\xa9\"}", false},
    {"\xef\xbb\xbf{}", false},  // a byte-order mark
    {"", false},
    {"{\"a\": 1,}", false},
    {"{\"a\": 01}", false},
    {"{\"a\": 1.}", false},
    {"{\"a\": .5}", false},
    {"{\"a\": +1}", false},
    {"{\"a\": 1e}", false},
    {"{\"a\": tru}", false},
    {"{\"a\": truex}", false},
    {"{\"a\": \"tab\there\"}", false},
    {"{\"a\": \"\\x\"}", false},
    {"{\"a\": \"open}", false},
    {"[1, 2", false},
    {"{} {}", false},
    {"// note\n{}", false},
    {"{\"a\" 1}", false},
    {"[1 2]", false},
};

TEST(PlainJson, SameDocumentAsNlohmannOrDeclines) {
    for (const Snippet& s : kSnippets) {
        SCOPED_TRACE(s.text);
        json quick;
        const bool took = parse_plain_json(s.text, quick);
        EXPECT_EQ(took, s.quick);
        if (took) {
            EXPECT_TRUE(same(quick, reference(s.text))) << quick.dump() << " vs " << reference(s.text).dump();
        }
    }
}

TEST(PlainJson, DeclinesPastItsLimits) {
    struct Case {
        const char* text;
        PlainJsonLimits limits;
        bool quick;
    };
    const Case cases[] = {
        {"[[[1]]]", {3, SIZE_MAX, DBL_MAX}, true},
        {"[[[1]]]", {2, SIZE_MAX, DBL_MAX}, false},
        {R"({"k": [{"deep": {}}]})", {4, SIZE_MAX, DBL_MAX}, true},
        {R"({"k": [{"deep": {}}]})", {3, SIZE_MAX, DBL_MAX}, false},
        {R"(["12345"])", {8, 5, DBL_MAX}, true},
        {R"(["123456"])", {8, 5, DBL_MAX}, false},
        {R"({"123456": 1})", {8, 5, DBL_MAX}, false},  // keys too
        {R"(["\n\n\n"])", {8, 6, DBL_MAX}, true},      // counted as written
        {R"(["\n\n\n"])", {8, 5, DBL_MAX}, false},
        {"[3.4e38, -3.4e38, 1e39]", {8, SIZE_MAX, DBL_MAX}, true},
        {"[3.4e38, -3.4e38]", {8, SIZE_MAX, FLT_MAX}, true},
        {"[1e39]", {8, SIZE_MAX, FLT_MAX}, false},
        {"[-1e39]", {8, SIZE_MAX, FLT_MAX}, false},
        {"[18446744073709551615]", {8, SIZE_MAX, FLT_MAX}, true},  // integers always fit a float
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        json quick;
        EXPECT_EQ(parse_plain_json(c.text, quick, c.limits), c.quick);
    }
}

TEST(PlainJson, EveryPackagedSceneTakesTheQuickWayToTheSameDocument) {
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(fs::path(GB_SOURCE_DIR) / "scenes")) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json quick;
        ASSERT_TRUE(parse_plain_json(text.str(), quick));
        EXPECT_TRUE(same(quick, json::parse(text.str())));
        ++files;
    }
    EXPECT_GT(files, 20);
}

// Damaged copies of a real scene (a byte changed, one dropped, the end cut
// off): whatever the quick reader takes, nlohmann reads to the same document.
TEST(PlainJson, DamagedScenesNeverReadDifferently) {
    std::ifstream in(fs::path(GB_SOURCE_DIR) / "scenes/templates/parental_gate.json", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string original = buffer.str();
    ASSERT_FALSE(original.empty());
    const char kBytes[] = "{}[]\",:0123456789-+.eE tfnrux\\\n\x01\x80";
    std::mt19937 random(20261225);
    int taken = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = original;
        const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
        switch (round % 3) {
            case 0: text[at] = kBytes[random() % (sizeof kBytes - 1)]; break;
            case 1: text.erase(at, 1); break;
            default: text.resize(at); break;
        }
        json quick;
        if (!parse_plain_json(text, quick)) continue;
        ++taken;
        SCOPED_TRACE("at " + std::to_string(at) + " in round " + std::to_string(round));
        ASSERT_TRUE(same(quick, reference(text)));
    }
    EXPECT_GT(taken, 100);  // changes inside strings and numbers still read
}

}  // namespace
}  // namespace gb
