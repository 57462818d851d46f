// Reading a fetched document of remote values: each value is checked alone.
#include <gtest/gtest.h>

#include "platform/net/remote_document.h"

namespace gb {
namespace {

// Passes JSON texts to read_remote_document together with the packaged types and the previous
// values, and checks what comes out. A bad value costs only its own key: it is listed in ignored,
// and the previous value stands in if there is one. A text that is bad as a whole gives ok false,
// a problem and no values. The last test sends the writer's output back through the reader.
TEST(RemoteDocument, ValuesOfTheThreeKindsAreTakenAndOthersDropped) {
    const RemoteValues types{{"showAds", true}, {"updateCounter", 0}, {"admobBanner", std::string()}};
    const RemoteValues previous{{"updateCounter", 4}, {"admobBanner", std::string("old")}};
    struct Case {
        const char* json;  // one key, "k" unless the case needs a typed one
        const char* key;
        bool taken;
        // Rows that are neither taken nor kept from before leave this empty, and it is not
        // compared for them.
        MemoryRemoteConfig::Value expected;  // when taken, or the value kept from before
    } cases[] = {
        {R"({"k": true})", "k", true, true},
        {R"({"k": -7})", "k", true, -7},
        {R"({"k": 2147483647})", "k", true, 2147483647},
        {R"({"k": "text"})", "k", true, std::string("text")},
        {R"({"k": 2147483648})", "k", false, {}},       // does not fit an int
        {R"({"k": 1.5})", "k", false, {}},
        {R"({"k": null})", "k", false, {}},
        {R"({"k": [1]})", "k", false, {}},
        {R"({"k": {"a": 1}})", "k", false, {}},
        {R"({"k": "a\u0000b"})", "k", false, {}},       // control characters
        {R"({"showAds": 1})", "showAds", false, {}},     // the packaged type holds
        {R"({"updateCounter": "9"})", "updateCounter", false, 4},  // the last value stays
        {R"({"admobBanner": false})", "admobBanner", false, std::string("old")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        RemoteDocument doc = read_remote_document(c.json, types, previous);
        ASSERT_TRUE(doc.ok) << doc.problem;
        auto it = doc.values.find(c.key);
        // The key k is in neither map, so a dropped k is simply absent. showAds has a type but no
        // previous value and is absent too. updateCounter has both: "9" is ignored and the old 4
        // stays.
        bool kept_previous = previous.count(c.key) > 0;
        EXPECT_EQ(doc.ignored.size(), c.taken ? 0u : 1u);
        if (c.taken || kept_previous) {
            ASSERT_NE(it, doc.values.end());
            EXPECT_EQ(it->second, c.expected);
        } else {
            EXPECT_EQ(it, doc.values.end());
        }
    }
}

TEST(RemoteDocument, LongStringsAndNamesAreDropped) {
    RemoteDocumentLimits limits;
    // One character over the limit, the shortest length that must be dropped.
    std::string long_value(limits.max_string_length + 1, 'a');
    std::string long_key(limits.max_key_length + 1, 'k');
    RemoteDocument doc = read_remote_document(
        R"({"a": ")" + long_value + R"(", ")" + long_key + R"(": 1, "b": 2})", {}, {}, limits);
    ASSERT_TRUE(doc.ok) << doc.problem;
    // Comparing the whole map also rules out a long value or name that was shortened and kept.
    EXPECT_EQ(doc.values, (RemoteValues{{"b", 2}}));
    EXPECT_EQ(doc.ignored.size(), 2u);
}

TEST(RemoteDocument, AHostileWholeIsRefused) {
    RemoteDocumentLimits limits;
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The object is a level of its own, so max_depth arrays inside it make max_depth + 1 levels.
    // The top is a proper object, which leaves the depth as the reason to refuse.
    std::string deep_inside = R"({"a": )" + std::string(limits.max_depth, '[') + std::string(limits.max_depth, ']') + "}";
    std::string many = "{";
    // Counting up to and including max_keys gives one key too many. The comma goes before each key
    // but the first.
    for (size_t i = 0; i <= limits.max_keys; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 1";
    many += "}";
    // The letters alone fill max_bytes, so the characters around them push the text over.
    std::string big = R"({"a": ")" + std::string(limits.max_bytes, 'a') + R"("})";
    for (const std::string& text :
         {std::string("{\"a\": tru}"), std::string("{\"a\": 1"), std::string(""), std::string("[1, 2]"),
          std::string("42"), std::string("\"text\""), std::string("{\"a\": \"\xff\xfe\"}"), deep, deep_inside, many,
          big}) {
        SCOPED_TRACE(text.substr(0, 40));
        // A previous value for a is passed in so that the check for empty values below shows it
        // does not slip into a refused document.
        RemoteDocument doc = read_remote_document(text, {}, {{"a", 1}}, limits);
        EXPECT_FALSE(doc.ok);
        EXPECT_FALSE(doc.problem.empty());
        EXPECT_TRUE(doc.values.empty());
    }
}

TEST(RemoteDocument, BracketsInsideStringsAreNotNesting) {
    // In the raw string the backslash reaches the JSON, so the quote after it is part of the text.
    // A scan that took it for the end of the string would count the three braces as nesting.
    std::string text = R"({"a": ")" + std::string(100, '[') + R"(\"{{{"})";
    RemoteDocument doc = read_remote_document(text, {}, {});
    ASSERT_TRUE(doc.ok) << doc.problem;
    EXPECT_EQ(doc.values.at("a"), MemoryRemoteConfig::Value(std::string(100, '[') + "\"{{{"));
}

TEST(RemoteDocument, WhatIsWrittenReadsBackTheSame) {
    // False must come back as a bool and not as 0, and the string needs both a non-ASCII letter
    // and escaped quotes to survive.
    RemoteValues values{{"b", false}, {"i", -3}, {"s", std::string("ü \"quoted\"")}};
    RemoteDocument doc = read_remote_document(write_remote_document(values), {}, {});
    ASSERT_TRUE(doc.ok) << doc.problem;
    EXPECT_EQ(doc.values, values);
}

}  // namespace
}  // namespace gb
