// What every Store must do, run against each implementation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

using test::awkward_keys;
using test::same_float;

// One row of the parameter list: the name ends up in the test names, and make builds a fresh store
// for each test, in the given folder if it needs one.
struct Impl {
    const char* name;
    std::function<std::unique_ptr<Store>(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Impl& impl, std::ostream* os) {
    *os << impl.name;
}

class StoreContract : public ::testing::TestWithParam<Impl> {
protected:
    // The order of these two members matters: the folder must exist before make uses it, and
    // members are destroyed in reverse, so the store closes before its folder goes.
    test::TempDir dir_;
    std::unique_ptr<Store> store_ = GetParam().make(dir_.path());
};

TEST_P(StoreContract, AbsentKeysReadZeroEmptyOrTheGivenFallback) {
    Store& s = *store_;
    for (const std::string& key : awkward_keys()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(s.has_key(key));
        EXPECT_EQ(s.get_int(key), 0);
        EXPECT_EQ(s.get_int(key, -7), -7);
        EXPECT_EQ(s.get_float(key), 0.0f);
        EXPECT_EQ(s.get_float(key, 2.5f), 2.5f);
        EXPECT_EQ(s.get_string(key), "");
        EXPECT_EQ(s.get_string(key, "flour"), "flour");
        s.remove(key);  // removing what is not there is harmless
        // Still absent after all the reads and the remove, so a read with a fallback must not
        // store that fallback.
        EXPECT_FALSE(s.has_key(key));
    }
}

TEST_P(StoreContract, EveryValueRoundTripsUnderEveryKey) {
    Store& s = *store_;
    // The entry is never removed between values, so each key also passes from int to float to
    // string in place.
    for (const std::string& key : awkward_keys()) {
        SCOPED_TRACE(key);
        for (int v : test::sample_ints()) {
            s.set_int(key, v);
            EXPECT_TRUE(s.has_key(key));
            EXPECT_EQ(s.get_int(key, 99), v);
        }
        for (float v : test::sample_floats()) {
            s.set_float(key, v);
            EXPECT_TRUE(same_float(s.get_float(key, 99.0f), v)) << v;
        }
        for (const std::string& v : test::sample_strings()) {
            s.set_string(key, v);
            EXPECT_EQ(s.get_string(key, "unset"), v);
        }
    }
    // Keys stay distinct from each other, including "" and the one with a NUL.
    for (size_t i = 0; i < awkward_keys().size(); ++i)
        s.set_int(awkward_keys()[i], static_cast<int>(i) + 100);
    // All keys are written before the first is read. If two shared an entry, the later write would
    // show: the empty key, at index 4, must still read 104.
    for (size_t i = 0; i < awkward_keys().size(); ++i) {
        EXPECT_EQ(s.get_int(awkward_keys()[i]), static_cast<int>(i) + 100) << awkward_keys()[i];
    }
}

// A key holds one typed value; reading it through another type's accessor
// gives that accessor's fallback rather than a conversion.
TEST_P(StoreContract, ReadingAKeyAsAnotherTypeGivesTheFallback) {
    Store& s = *store_;
    s.set_int("stars", 3);
    s.set_float("volume", 0.5f);
    // The text is a digit on purpose: a store that converted would give 7 below instead of the
    // fallback.
    s.set_string("name", "7");

    EXPECT_EQ(s.get_float("stars", -1.0f), -1.0f);
    EXPECT_EQ(s.get_string("stars", "none"), "none");
    EXPECT_EQ(s.get_int("volume", -1), -1);
    EXPECT_EQ(s.get_string("volume"), "");
    EXPECT_EQ(s.get_int("name"), 0);
    EXPECT_EQ(s.get_float("name", -1.0f), -1.0f);
    // The mismatched reads must leave the entries in place.
    for (const char* key : {"stars", "volume", "name"}) EXPECT_TRUE(s.has_key(key)) << key;
}

TEST_P(StoreContract, OverwriteReplacesBothValueAndType) {
    Store& s = *store_;
    s.set_int("oven_unlocked", 0);
    s.set_int("oven_unlocked", 1);
    EXPECT_EQ(s.get_int("oven_unlocked"), 1);

    s.set_string("oven_unlocked", "yes");
    EXPECT_EQ(s.get_string("oven_unlocked"), "yes");
    // The old int must not be reachable behind the new string, as it would be if each type had its
    // own table.
    EXPECT_EQ(s.get_int("oven_unlocked", -1), -1);

    s.set_float("oven_unlocked", 1.0f);
    EXPECT_EQ(s.get_float("oven_unlocked"), 1.0f);
    EXPECT_EQ(s.get_string("oven_unlocked", "gone"), "gone");
}

TEST_P(StoreContract, RemoveForgetsOnlyThatKey) {
    Store& s = *store_;
    // The neighbours differ from "a" only by a longer name or by case, so a remove that matched
    // prefixes or ignored case would take one of them along.
    s.set_int("a", 1);
    s.set_string("ab", "kept");
    s.set_float("A", 2.0f);

    s.remove("a");
    EXPECT_FALSE(s.has_key("a"));
    EXPECT_EQ(s.get_int("a", 5), 5);
    EXPECT_EQ(s.get_string("ab"), "kept");
    EXPECT_EQ(s.get_float("A"), 2.0f);

    // A removed key can be used again, with no trace of the removal left.
    s.set_int("a", 9);
    EXPECT_EQ(s.get_int("a"), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Impl, StoreContract,
    ::testing::Values(Impl{"memory",
                           [](const std::filesystem::path&) -> std::unique_ptr<Store> {
                               // The folder is ignored, as this store is built without a path.
                               return std::make_unique<MemoryStore>();
                           }},
                      Impl{"sqlite",
                           [](const std::filesystem::path& dir) -> std::unique_ptr<Store> {
                               auto store = std::make_unique<SqliteStore>(dir);
                               // A store that fell back to memory could pass these tests without
                               // touching SQLite, so the fallback itself counts as a failure.
                               // ADD_FAILURE is used because the ASSERT macros need a function
                               // returning void.
                               if (!store->persistent()) ADD_FAILURE() << "sqlite store fell back to memory";
                               return store;
                           }}),
    [](const ::testing::TestParamInfo<Impl>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb
