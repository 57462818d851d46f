// The descriptor as published, and what is refused or left out of it.
#include <gtest/gtest.h>

#include "ads/promotion/promotion_descriptor.h"
#include "ads/promotion/promotion_settings.h"
#include "tests/promotion/promo_fakes.h"

using namespace promotion;
using promo_test::App;

TEST(PromotionDescriptor, ReadsTheAppsInOrderAndLeavesThisGameOut) {
    std::string text = promo_test::descriptor(
        4, {{"Donut Dash", "https://m.test/a.mkv", "com.maker.donut"},
            {"Glimmerbake", "https://m.test/self.mkv", std::string(kOwnAppId)},
            {"Pizza Party", "https://m.test/b.mkv", "com.maker.pizza"}});
    auto d = parse_descriptor(text, kOwnAppId);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Version, 4);
    // Counts the entries in the text, this game's own included, and so differs from the two Items
    // kept after filtering.
    EXPECT_EQ(d->AppsCount, 3);
    ASSERT_EQ(d->Items.size(), 2u);
    EXPECT_EQ(d->Items[0].Id, "com.maker.donut");
    EXPECT_EQ(d->Items[1].AppTitle, "Pizza Party");
    EXPECT_EQ(d->Items[1].IconUrl, "https://m.test/b.mkv");
}

TEST(PromotionDescriptor, RefusesWhatIsNotADescriptor) {
    // One wrongly typed or incomplete app refuses the whole text, unlike an app with an unusable
    // id or address, which is only dropped. The last two cases go just one past
    // kMaxDescriptorBytes and kMaxApps, so raising a limit moves its case along.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"Version\": 2, "},
        {"a list", "[1, 2]"},
        {"no version", R"({"AppsList-Android": []})"},
        {"version as text", R"({"Version": "2", "AppsList-Android": []})"},
        {"version as a fraction", R"({"Version": 2.5, "AppsList-Android": []})"},
        {"negative version", R"({"Version": -1, "AppsList-Android": []})"},
        {"apps not a list", R"({"Version": 2, "AppsList-Android": {"Id": "a"}})"},
        {"an app not an object", R"({"Version": 2, "AppsList-Android": ["a"]})"},
        {"an id as a number", R"({"Version": 2, "AppsList-Android": [{"AppTitle": "a", "IconUrl": "https://x/y", "Id": 7}]})"},
        {"a missing url", R"({"Version": 2, "AppsList-Android": [{"AppTitle": "a", "Id": "a.b"}]})"},
        {"too big", std::string(kMaxDescriptorBytes + 1, ' ')},
        {"too many apps", promo_test::descriptor(1, std::vector<App>(kMaxApps + 1, App{"a", "https://x/y", "a.b"}))},
    };
    for (auto& c : cases) {
        std::string why;
        // The reason is optional, as other callers leave it out, but when a string is passed a
        // refusal has to fill it.
        EXPECT_FALSE(parse_descriptor(c.text, kOwnAppId, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(PromotionDescriptor, LeavesOutAppsWithIdsOrAddressesWeWouldNotUse) {
    // The first four pair a good address with a bad id, the next four a good id with a bad
    // address, so each is dropped for one cause. The last app shows that an underscore and a part
    // made of a digit are allowed in an id.
    std::string text = promo_test::descriptor(
        1, {{"dots up", "https://m.test/a", "../../evil"},
            {"slash", "https://m.test/a", "com/maker"},
            {"query", "https://m.test/a", "com.maker&x=1"},
            {"empty id", "https://m.test/a", ""},
            {"relative url", "../../etc/passwd", "com.maker.one"},
            {"absolute path", "/etc/passwd", "com.maker.two"},
            {"file url", "file:///etc/passwd", "com.maker.three"},
            {"space in url", "https://m.test/a b", "com.maker.four"},
            {"good", "https://m.test/ok.mkv", "com.maker_ok.5"}});
    auto d = parse_descriptor(text, kOwnAppId);
    ASSERT_TRUE(d);
    // Bad entries do not refuse the descriptor; the good one after them is still read.
    ASSERT_EQ(d->Items.size(), 1u);
    EXPECT_EQ(d->Items[0].AppTitle, "good");
}

TEST(PromotionStoreLink, IsBuiltOnlyFromAValidId) {
    EXPECT_EQ(store_link("com.maker.donut"), "https://play.google.com/store/apps/details?id=com.maker.donut");
    // An "&" would add a parameter to the link and a "#" would cut it off with a fragment, so such
    // ids yield an empty string and no link at all.
    for (const char* bad : {"", "com.maker&id=evil", "com maker", "../x", "com.maker#x", "é.app"})
        EXPECT_EQ(store_link(bad), "") << bad;
    EXPECT_EQ(store_link(std::string(151, 'a')), "");
}
